#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace quendle {

class LineProcess;

// Keeps one line-protocol helper alive: restarts it whenever it ends, waiting
// twice as long after each quick failure (up to maxDelay), and starts over
// from baseDelay once a run has lasted 30 s. It never gives up by itself.
class HelperSupervisor : public std::enable_shared_from_this<HelperSupervisor>
{
public:
    // How the supervisor reads the time and waits before a restart; tests
    // replace it to drive the back-off without waiting.
    struct Timing
    {
        std::function<double()> now;                                         // seconds, monotonic
        std::function<void(double seconds, std::function<void()>)> after;    // runs off the main thread
        static Timing system();
    };

    using LineCallback = std::function<void(const QString &)>;
    using ExitCallback = std::function<void(std::int32_t)>;

    static std::shared_ptr<HelperSupervisor> create(const QString &executable, const QStringList &arguments,
                                                    double baseDelay, double maxDelay, LineCallback onLine,
                                                    Timing timing = Timing::system());

    // Set before start(). Not called for children that stop() ended.
    void setOnExit(ExitCallback onExit);

    void start();
    void stop();
    // Passes the text to the running child; nothing while none runs.
    void send(const QString &text);

    bool isRunning() const;
    // Failed starts plus runs shorter than 30 s; never reset.
    int failures() const;

private:
    HelperSupervisor(const QString &executable, const QStringList &arguments, double baseDelay, double maxDelay,
                     LineCallback onLine, Timing timing);
    void launch(quint64 generation);
    void processExited(quint64 generation, std::int32_t code);
    void scheduleRestart(quint64 generation);

    const QString m_executable;
    const QStringList m_arguments;
    const double m_baseDelay;
    const double m_maxDelay;
    const LineCallback m_onLine;
    const Timing m_timing;

    mutable std::mutex m_lock; // guards every field below
    std::shared_ptr<LineProcess> m_process;
    bool m_stopped = true;
    double m_delay;
    double m_startedAt = -1e300;
    quint64 m_generation = 0;
    int m_failures = 0;
    ExitCallback m_onExit;
};

} // namespace quendle
