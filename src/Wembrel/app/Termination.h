#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <functional>

namespace quendle {

class ModuleRegistry;
class ProcessRegistry;
class SettingsStore;

// The orderly end of the run, the same for the tray's Quit, the main menu and
// SIGTERM, SIGINT and SIGHUP: clean-quit stamp, Step away restore, integration services stopped,
// modules stopped, pending data saves written, every child process ended. Each step finishes
// before the next.
struct Termination {
    SettingsStore *settings = nullptr;
    // Step away puts back what an active or unfinished away period changed.
    std::function<void()> restoreAway;
    // Stops every integration service.
    std::function<void()> stopIntegrations;
    ModuleRegistry *registry = nullptr;
    // Writes what still waits for a debounced save (the alert history), after
    // the modules stopped so the alerts they raised while stopping are kept.
    std::function<void()> saveData;
    ProcessRegistry *processes = nullptr;

    void run() const;
};

// Turns SIGTERM, SIGINT and SIGHUP into a queued call on the main thread: the
// handler only writes a byte into a pipe that the event loop watches. One per
// process.
class SignalRelay : public QObject {
    Q_OBJECT
public:
    // Holds the quit signals back until the relay is in place, so one sent
    // during start-up is delivered then rather than lost or fatal. The first
    // line of main(), before any thread starts: threads inherit the mask, so
    // the signals reach the main thread only.
    static void holdQuitSignals();

    explicit SignalRelay(QObject *parent = nullptr);
    ~SignalRelay() override;

    bool isActive() const { return m_notifier != nullptr; }

signals:
    void terminateRequested();

private:
    static bool install();
    void drain();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace quendle
