#include "WembrelCore/events/EventCatalog.h"
#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/keepawake/StepAwayRecords.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace AwayForwarding {

const QStringList &defaultKinds()
{
    static const QStringList kinds{u"ai.stuck"_s, u"ai.finished"_s, u"git.ciFail"_s, u"keepAwake.thermal"_s,
                                   u"keepAwake.battery"_s};
    return kinds;
}

bool RateGate::allow(const QString &slot, double window, const QDateTime &now)
{
    if (window > 0) {
        const auto it = last.constFind(slot);
        if (it != last.cend() && double(it->msecsTo(now)) / 1000.0 < window)
            return false;
    }
    last.insert(slot, now);
    return true;
}

bool shouldForward(const QString &kind, bool away, const KindTest &enabled)
{
    if (!away)
        return false;
    if (kind == physicalKind)
        return true;
    if (defaultKinds().contains(kind))
        return enabled && enabled(kind);
    return false;
}

bool shouldForward(const QString &kind, bool away, bool phoneOptedIn, const KindTest &enabled)
{
    return phoneOptedIn && shouldForward(kind, away, enabled);
}

Slot slot(const QString &kind, const QString &key)
{
    const double rate = EventCatalog::spec(kind).rateLimit;
    // Safety stops share one slot per kind, at most one an hour.
    if (kind == u"keepAwake.battery" || kind == u"keepAwake.thermal")
        return {kind, std::max(rate, 3600.0)};
    return {kind + u'|' + key, rate};
}

std::optional<QString> stopKind(const StepAway::Stop &stop)
{
    switch (stop.kind) {
    case StepAway::Stop::Kind::batteryLow:
        return u"keepAwake.battery"_s;
    case StepAway::Stop::Kind::thermal:
        return u"keepAwake.thermal"_s;
    case StepAway::Stop::Kind::durationCap:
        break;
    }
    return std::nullopt;
}

} // namespace AwayForwarding

bool PhysicalState::hasExternalDisplay(const QList<bool> &builtIn)
{
    return std::any_of(builtIn.begin(), builtIn.end(), [](bool b) { return !b; });
}

namespace PhysicalAlerts {

QString Alert::describe() const
{
    switch (kind) {
    case Kind::batteryNearFloor:
        return u"batteryNearFloor(%1)"_s.arg(percent);
    case Kind::chargerUnplugged:
        return u"chargerUnplugged"_s;
    case Kind::lidClosedWillSleep:
        break;
    }
    return u"lidClosedWillSleep"_s;
}

QList<Alert> check(const PhysicalState &p, const PhysicalState &c, int floor)
{
    QList<Alert> alerts;
    if (p.onAC && !c.onAC)
        alerts.append({Alert::Kind::chargerUnplugged, 0});
    if (!c.closedLidMode && !p.lidClosed && c.lidClosed && (!c.onAC || !c.externalDisplay))
        alerts.append({Alert::Kind::lidClosedWillSleep, 0});
    if (p.batteryPercent && c.batteryPercent && *p.batteryPercent > floor + 5 && *c.batteryPercent <= floor + 5)
        alerts.append({Alert::Kind::batteryNearFloor, *c.batteryPercent});
    return alerts;
}

std::pair<QString, QString> text(const Alert &alert)
{
    switch (alert.kind) {
    case Alert::Kind::batteryNearFloor:
        return {u"Battery at %1 %"_s.arg(alert.percent), u"Keep awake stops soon to protect the battery."_s};
    case Alert::Kind::chargerUnplugged:
        return {u"Charger unplugged"_s, u"Your "_s + PlatformWords::computer + u" is on battery while you're away."_s};
    case Alert::Kind::lidClosedWillSleep:
        break;
    }
    return {u"Lid closed \u2014 the "_s + PlatformWords::computer + u" will sleep"_s, u"Agents pause until it wakes. Closed-Lid Mode keeps it awake."_s};
}

} // namespace PhysicalAlerts

} // namespace quendle
