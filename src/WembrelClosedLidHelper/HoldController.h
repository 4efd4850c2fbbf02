#pragma once

#include "ClosedLidKit/ClosedLidHelperProtocol.h"
#include "ClosedLidKit/ClosedLidHelperStatus.h"
#include "ClosedLidKit/LidHoldMachine.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

namespace quendle {

class LidHoldPlatform;

// Runs the one lid-hold machine of the daemon: serves the calls, checks an
// active hold every 15 s, retries a failed restore and ends the process after
// 20 idle seconds. Everything runs on the daemon's one event-loop thread,
// which is what keeps the machine's calls in order.
class HoldController : public QObject
{
    Q_OBJECT
public:
    struct Options {
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
        int checkIntervalMs = 15000;
        int idleExitMs = 20000;
        // Called when the daemon has been idle long enough to exit.
        std::function<void()> exitIdle;
    };

    HoldController(LidHoldPlatform &platform, Options options, QObject *parent = nullptr);

    // Puts back a hold an earlier run left behind, then arms the timers.
    void start();
    // Makes the connection a client (every call does) and cancels a pending idle exit.
    void connected(qint64 id);
    // The connection closed: handled on the next turn of the event loop.
    void disconnected(qint64 id);
    // Serves one call of a client that was registered with `connected`.
    ClosedLidHelperStatus perform(const ClosedLidHelperProtocol::Request &request, qint64 id);
    // A reply for a line that is not a request.
    ClosedLidHelperStatus refuse(const QString &message);
    // Ends a hold and puts sleep back before the process exits.
    void shutdown();
    qint64 nextConnectionID() { return ++m_nextID; }

    void tick();
    LidHoldMachine &machine() { return m_machine; }
    bool checking() const { return m_timer.isActive(); }

private:
    void updateTimer();
    void scheduleIdleExit();

    LidHoldMachine m_machine;
    Options m_options;
    QTimer m_timer;
    QTimer m_idleExit;
    qint64 m_nextID = 0;
};

} // namespace quendle
