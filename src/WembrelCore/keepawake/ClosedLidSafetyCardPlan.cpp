#include "WembrelCore/keepawake/ClosedLidSafetyCardPlan.h"

#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/keepawake/KeepAwakeMetrics.h"
#include "WembrelCore/keepawake/KeepAwakeText.h"

#include <algorithm>

namespace quendle {

QString ClosedLidSafetyCardPlan::Row::focusID() const
{
    return focusRow ? QStringLiteral("keepAwake.safety.") + QString::number(*focusRow) : QString();
}

ClosedLidSafetyCardPlan::Plan ClosedLidSafetyCardPlan::make(const GuardrailPolicy &policy, double lidHours,
                                                            bool sleepWins, bool helperReady)
{
    Plan plan;
    plan.rowHeight = KeepAwakeMetrics::safetyRow(!helperReady);
    const QString floor = QString::number(policy.effectiveFloor());
    plan.rows.append({RowKind::battery, QStringLiteral("battery.25"), QStringLiteral("Stop at ") + floor +
                          QStringLiteral("% battery"),
                      QStringLiteral("On battery, the ") + PlatformWords::computer + QStringLiteral(" sleeps normally below this"), floor + QStringLiteral("%"),
                      PillTint::ok, std::nullopt, 2});
    plan.rows.append({RowKind::heat, QStringLiteral("thermometer.medium"), QStringLiteral("Sleep if critically hot"),
                      QStringLiteral("Closed lid cools less \u2014 keep it on a desk"), QStringLiteral("Always"),
                      PillTint::ok, std::nullopt, std::nullopt});
    plan.rows.append({RowKind::charging, QStringLiteral("powerplug"), QStringLiteral("Only while charging"),
                      policy.onlyWhileCharging ? QStringLiteral("On \u2014 stops when unplugged")
                                               : QStringLiteral("Off \u2014 runs on battery too"),
                      std::nullopt, PillTint::ok, policy.onlyWhileCharging, 4});
    if (helperReady)
        plan.rows.append({RowKind::sleepWins, QStringLiteral("moon.zzz"),
                          QStringLiteral("Sleep normally wins over other apps"),
                          QStringLiteral("A closed lid sleeps the ") + PlatformWords::computer + QStringLiteral(", whatever else keeps it awake"), std::nullopt,
                          PillTint::ok, sleepWins, 6});
    plan.rows.append({RowKind::longestRun, QStringLiteral("timer"), QStringLiteral("Longest run"),
                      QStringLiteral("Then back to normal sleep"), KeepAwakeText::hours(lidHours), PillTint::secondary,
                      std::nullopt, 5});
    return plan;
}

qint64 ClosedLidSafetyCardPlan::nextFloor(qint64 shownFloor)
{
    return shownFloor < 6 || shownFloor >= 30 ? 10 : shownFloor + 5;
}

double ClosedLidSafetyCardPlan::nextHours(double hours)
{
    return hours >= 8 ? 1 : std::min(2 * hours, 8.0);
}

} // namespace quendle
