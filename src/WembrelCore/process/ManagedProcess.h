#pragma once

#include "WembrelCore/process/ManagedProcessError.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/types.h>

namespace quendle {

// The newest lines of a stream, oldest first: bytes are cut at line feeds and
// a line that never ends is cut once it passes 65,536 bytes.
class LineRing
{
public:
    explicit LineRing(qsizetype maxLines);

    void append(const char *bytes, qsizetype size);
    // End of stream: a last line without a line feed still counts.
    void finish();

    const QStringList &lines() const { return m_lines; }

private:
    void trim();

    qsizetype m_maxLines;
    QStringList m_lines;
    QByteArray m_partial;
};

// A long-running command the user started and watches: the newest lines of its
// merged output, whether it runs, and how it ended. Not in the process registry:
// its owner stops it. The child answers for its own permissions where the
// system supports that.
class ManagedProcess : public std::enable_shared_from_this<ManagedProcess>
{
public:
    // Throws ManagedProcessError. `maxLines` is at least 10. `onChange` runs
    // on background threads after every change of lines or status.
    static std::shared_ptr<ManagedProcess> start(const QString &executable, const QStringList &arguments,
                                                 const std::optional<QString> &directory,
                                                 const std::optional<QHash<QString, QString>> &environment,
                                                 qsizetype maxLines, std::function<void()> onChange = nullptr);

    QUuid id() const { return m_id; }
    pid_t pid() const { return m_pid; }
    // The executable and arguments joined with spaces, unquoted; for display only.
    QString command() const { return m_command; }
    QDateTime startedAt() const { return m_startedAt; }

    bool isRunning() const;
    // 128 + N after signal N, else the exit code; none while running.
    std::optional<std::int32_t> exitStatus() const;
    QStringList lines() const;

    // SIGTERM to the group now, SIGKILL 2 s later if it still runs.
    void stop();
    // SIGKILL to the group now.
    void kill();

private:
    ManagedProcess(pid_t pid, QString command, qsizetype maxLines, std::function<void()> onChange);
    void takeOutput(const char *bytes, qsizetype size);
    void takeEnd();
    void handleExit();
    void signalIfRunning(int signal);

    const QUuid m_id;
    const pid_t m_pid;
    const QString m_command;
    const QDateTime m_startedAt;
    mutable std::mutex m_lock; // guards m_ring and m_status
    LineRing m_ring;
    std::optional<std::int32_t> m_status;
    const std::function<void()> m_changeHandler;
};

} // namespace quendle
