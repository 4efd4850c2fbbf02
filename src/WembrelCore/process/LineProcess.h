#pragma once

#include "WembrelCore/process/ManagedProcessError.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/types.h>

namespace quendle {

// A long-running child that speaks in lines: each line of its output goes to a
// callback on a reader thread, text can be written to its input, and its end
// is reported once. Registered with the process registry while it runs.
class LineProcess : public std::enable_shared_from_this<LineProcess>
{
public:
    using LineCallback = std::function<void(const QString &)>;
    using ExitCallback = std::function<void(std::int32_t)>;

    // Throws ManagedProcessError. Lines longer than `maxLineBytes` (at least
    // 1,024) are dropped. `onExit` gets 128 + N after signal N, else the exit
    // status, on the utility pool once the child is reaped and its readers are
    // done (or 2 s have passed). Without `environment` the child gets only
    // PATH=/usr/bin:/bin and a UTF-8 locale.
    static std::shared_ptr<LineProcess> start(const QString &executable, const QStringList &arguments,
                                              const std::optional<QHash<QString, QString>> &environment,
                                              qsizetype maxLineBytes,
                                              const std::optional<QString> &currentDirectory,
                                              const std::optional<QString> &input, LineCallback onErrLine,
                                              LineCallback onLine, ExitCallback onExit);

    ~LineProcess();

    pid_t pid() const { return m_pid; }

    // Writes the text as it is (no newline added); does nothing once the
    // input is closed or the child is gone.
    void write(const QString &text);
    void closeStdin();
    // SIGINT now, SIGTERM after `grace` s, SIGKILL after `grace` + 1 s, to the
    // whole group, each skipped once the exit has been handled.
    void interrupt(double grace);
    // Closes the input, SIGTERM to the group, SIGKILL 1 s later unless it has ended.
    void stop();

    struct Readers;

private:
    LineProcess(pid_t pid, int stdinFd);
    void handleExit(const ExitCallback &onExit);
    void signalGroup(int signal);
    void signalGroupLater(double seconds, int signal);

    const pid_t m_pid;
    std::mutex m_lock; // guards m_stdinFd, m_closed, m_exited and each write call
    int m_stdinFd;
    int m_wakeFd;      // wakes a writer waiting for room when the input closes
    bool m_closed = false;
    bool m_exited = false;
    std::mutex m_writeOrder; // one writer at a time, so texts never interleave
    std::shared_ptr<Readers> m_readers;
};

} // namespace quendle
