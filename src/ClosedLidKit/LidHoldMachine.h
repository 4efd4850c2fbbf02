#pragma once

#include "ClosedLidKit/ClosedLidHelperStatus.h"
#include "ClosedLidKit/LidHoldRecords.h"

#include <QSet>

#include <optional>

namespace quendle {

class LidHoldPlatform;

// The closed-lid hold state machine the daemon runs: takes, renews and ends
// holds, keeps the marker that lets sleep be put back after a crash, and builds
// every reply. No locks: the owner calls it from one thread only.
class LidHoldMachine
{
public:
    explicit LidHoldMachine(LidHoldPlatform &platform);

    void launchCleanup();
    void connected(qint64 id);
    void disconnected(qint64 id);
    ClosedLidHelperStatus hold(const LidHoldTerms &terms, qint64 by, const QDateTime &now);
    ClosedLidHelperStatus renew(qint64 by, const QDateTime &now);
    ClosedLidHelperStatus release();
    ClosedLidHelperStatus allowSleep();
    ClosedLidHelperStatus status();
    // A reply for a request the machine never saw (malformed or unknown).
    ClosedLidHelperStatus refusal(const QString &message);
    std::optional<LidStopReason> check(const QDateTime &now);
    void shutdown();
    void retryRestore();

    const std::optional<LidHold> &activeHold() const { return m_hold; }
    const std::optional<qint64> &owner() const { return m_owner; }
    const std::optional<LidStopReason> &lastStop() const { return m_lastStop; }
    const QSet<qint64> &clients() const { return m_clients; }
    // No hold, but the marker says sleep still has to be put back.
    bool needsRetry();
    bool idle();

private:
    bool restore();
    void stop(LidStopReason reason);
    ClosedLidHelperStatus makeStatus(bool ok, const std::optional<QString> &message = std::nullopt);

    std::optional<LidHold> m_hold;
    std::optional<qint64> m_owner;
    std::optional<LidStopReason> m_lastStop;
    QSet<qint64> m_clients;
    std::optional<bool> m_prior;
    LidHoldPlatform &m_platform;
};

} // namespace quendle
