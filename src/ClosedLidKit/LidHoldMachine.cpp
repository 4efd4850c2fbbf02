#include "ClosedLidKit/LidHoldMachine.h"

#include "ClosedLidKit/LidHoldPlatform.h"
#include "ClosedLidKit/LidHoldPolicy.h"
#include "WembrelCore/foundation/PlatformWords.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

LidHoldMachine::LidHoldMachine(LidHoldPlatform &platform) : m_platform(platform) {}

bool LidHoldMachine::needsRetry() { return !m_hold && m_platform.readMarker().has_value(); }

bool LidHoldMachine::idle() { return !m_hold && m_clients.isEmpty() && !needsRetry(); }

bool LidHoldMachine::restore()
{
    std::optional<bool> prior = m_prior;
    if (!prior)
        prior = m_platform.readMarker();
    m_prior.reset();
    if (prior.value_or(false)) {
        // Sleep was already off before our first hold: leave it as the user had it.
        m_platform.removeMarker();
        return false;
    }
    if (m_platform.setSleepDisabled(false)) {
        m_platform.removeMarker();
        return true;
    }
    m_prior = false;
    m_platform.log(u"couldn't restore sleep"_s);
    return false;
}

void LidHoldMachine::stop(LidStopReason reason)
{
    if (m_hold || reason != LidStopReason::released)
        m_lastStop = reason;
    const bool turnedBackOn = restore();
    m_hold.reset();
    m_owner.reset();
    if (reason != LidStopReason::launchCleanup && reason != LidStopReason::shutdown && turnedBackOn)
        m_platform.sleepIfLidClosed();
}

ClosedLidHelperStatus LidHoldMachine::makeStatus(bool ok, const std::optional<QString> &message)
{
    const std::optional<bool> marker = m_platform.readMarker();
    ClosedLidHelperStatus status;
    status.helperVersion = ClosedLidHelperVersion::current;
    status.ok = ok;
    status.holding = m_hold.has_value();
    status.sleepDisabled = m_platform.sleepDisabled();
    status.hold = m_hold;
    status.lastStop = m_lastStop;
    status.message = message;
    status.leftByUs = !m_hold && marker.has_value() && !*marker;
    return status;
}

void LidHoldMachine::launchCleanup()
{
    if (LidHoldPolicy::restoreOnLaunch(m_platform.readMarker().has_value())) {
        m_platform.log(u"found a hold left behind: restoring sleep"_s);
        stop(LidStopReason::launchCleanup);
    }
}

void LidHoldMachine::connected(qint64 id) { m_clients.insert(id); }

void LidHoldMachine::disconnected(qint64 id)
{
    m_clients.remove(id);
    if (m_hold && m_owner == id) {
        m_platform.log(u"client went away: restoring sleep"_s);
        stop(LidStopReason::connectionLost);
    }
}

ClosedLidHelperStatus LidHoldMachine::hold(const LidHoldTerms &terms, qint64 by, const QDateTime &now)
{
    LidHold candidate = LidHoldPolicy::start(terms, now);
    if (m_hold) {
        candidate.startedAt = m_hold->startedAt;
        candidate.deadline = std::min(candidate.deadline, m_hold->deadline);
        candidate.leaseUntil = std::min(candidate.leaseUntil, candidate.deadline);
    }
    const auto battery = m_platform.battery();
    const ThermalLevel thermal = m_platform.thermal();
    if (const auto reason = LidHoldPolicy::check(candidate, now, battery, thermal))
        return makeStatus(false, u"Refused: "_s + LidStopReasons::rawValue(*reason));

    if (!m_hold) {
        std::optional<bool> prior = m_prior;
        if (!prior)
            prior = m_platform.readMarker();
        const bool p = prior ? *prior : m_platform.sleepDisabled();
        if (!m_platform.writeMarker(p))
            return makeStatus(false, u"Refused: couldn't record the hold"_s);
        m_prior = p;
    }

    if (m_platform.setSleepDisabled(true) && m_platform.sleepDisabled()) {
        m_hold = candidate;
        m_owner = by;
        return makeStatus(true);
    }
    stop(LidStopReason::failed);
    return makeStatus(false, PlatformWords::capitalized(PlatformWords::system) + u" didn't accept the setting"_s);
}

ClosedLidHelperStatus LidHoldMachine::renew(qint64 by, const QDateTime &now)
{
    if (m_hold && m_owner == by) {
        m_hold = LidHoldPolicy::renew(*m_hold, now);
        return makeStatus(true);
    }
    return makeStatus(false, u"No hold to renew"_s);
}

ClosedLidHelperStatus LidHoldMachine::release()
{
    if (!m_hold && !m_platform.readMarker())
        return makeStatus(true, u"Nothing of ours to release"_s);
    stop(LidStopReason::released);
    return makeStatus(true);
}

ClosedLidHelperStatus LidHoldMachine::allowSleep()
{
    if (m_hold)
        return makeStatus(false, u"Quendle is keeping the "_s + PlatformWords::computer + u" awake"_s);
    if (m_platform.sleepDisabled()) {
        if (!m_platform.setSleepDisabled(false))
            return makeStatus(false, PlatformWords::capitalized(PlatformWords::system) + u" didn't accept the setting"_s);
        m_platform.log(u"sleep turned back on (allow sleep)"_s);
    }
    m_platform.removeMarker();
    m_prior.reset();
    m_platform.sleepIfLidClosed();
    return makeStatus(true);
}

ClosedLidHelperStatus LidHoldMachine::status() { return makeStatus(true); }

ClosedLidHelperStatus LidHoldMachine::refusal(const QString &message) { return makeStatus(false, message); }

std::optional<LidStopReason> LidHoldMachine::check(const QDateTime &now)
{
    if (!m_hold)
        return std::nullopt;
    const auto battery = m_platform.battery();
    const ThermalLevel thermal = m_platform.thermal();
    const auto reason = LidHoldPolicy::check(*m_hold, now, battery, thermal);
    if (!reason)
        return std::nullopt;
    m_platform.log(u"stopping: "_s + LidStopReasons::rawValue(*reason));
    stop(*reason);
    return reason;
}

void LidHoldMachine::shutdown()
{
    if (m_hold || m_platform.readMarker())
        stop(LidStopReason::shutdown);
}

void LidHoldMachine::retryRestore()
{
    if (needsRetry())
        restore();
}

} // namespace quendle
