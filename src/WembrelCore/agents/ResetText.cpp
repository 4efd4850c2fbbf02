#include "WembrelCore/agents/ResetText.h"

#include "WembrelCore/timers/ClockFormat.h"

#include <QLocale>

namespace quendle::ResetText {

QString describe(const QDateTime &resetsAt, const QDateTime &now, const QTimeZone &zone)
{
    const QDateTime local = resetsAt.toTimeZone(zone);
    const QString clock = ClockFormat::time(resetsAt, zone, ClockFormat::systemUses24Hour());
    if (local.date() == now.toTimeZone(zone).date())
        return clock;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    if (double(now.msecsTo(resetsAt)) / 1000.0 < 518400)
        return english.toString(local, QStringLiteral("ddd")) + QLatin1Char(' ') + clock;
    return english.toString(local, QStringLiteral("d MMM"));
}

} // namespace quendle::ResetText
