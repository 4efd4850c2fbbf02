#include "WembrelCore/keepawake/KeepAwakeSettingsPlan.h"

#include "WembrelCore/keepawake/KeepAwakeListLimit.h"
#include "WembrelCore/keepawake/KeepAwakeText.h"
#include "WembrelCore/keepawake/WorkloadMatcher.h"
#include "WembrelCore/timers/ClockFormat.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace quendle {

QString KeepAwakeSettingsPlan::graceLabel(qint64 seconds)
{
    return QStringLiteral("%1m %2s").arg(seconds / 60).arg(seconds % 60);
}

qint64 KeepAwakeSettingsPlan::graceSeconds(double sliderValue)
{
    return qint64(std::llround(std::clamp(sliderValue, grace.lower, grace.upper)));
}

QString KeepAwakeSettingsPlan::floorLabel(qint64 floor)
{
    return QString::number(std::max<qint64>(floor, 5)) + u'%';
}

QString KeepAwakeSettingsPlan::lidHoursLabel(double hours)
{
    return KeepAwakeText::hours(hours);
}

QString KeepAwakeSettingsPlan::builtInLine()
{
    QStringList matches;
    for (const WorkloadRule &rule : WorkloadMatcher::defaultRules()) {
        if (rule.kind == WorkloadKind::agent)
            matches.append(rule.match);
    }
    return QStringLiteral("Built in: ") + matches.join(QStringLiteral(", "));
}

QString KeepAwakeSettingsPlan::helperStatusText(HelperState state)
{
    switch (state) {
    case HelperState::unknown:
    case HelperState::notInstalled:
        return QStringLiteral("Not allowed yet");
    case HelperState::needsUpdate:
        return QStringLiteral("Needs an update");
    case HelperState::needsRepair:
        return QStringLiteral("Failed its safety check \u2014 repair it");
    case HelperState::unreachable:
        return QStringLiteral("Not responding \u2014 set it up again");
    case HelperState::installing:
        return QStringLiteral("Waiting for your password\u2026");
    case HelperState::ready:
        return QStringLiteral("Allowed \u2014 the lid can stay closed");
    }
    return {};
}

QString KeepAwakeSettingsPlan::trimmedHorizontal(const QString &text)
{
    const auto horizontal = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && horizontal(text.at(start)))
        ++start;
    while (end > start && horizontal(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

KeepAwakeSettingsPlan::AddResult KeepAwakeSettingsPlan::addCustomRule(
    const QList<WorkloadRule> &stored, const QString &typed)
{
    AddResult result;
    result.rules = stored;
    const WorkloadRule rule { WorkloadKind::custom, trimmedHorizontal(typed), 0 };
    if (!rule.isValid()) {
        result.error = invalidCommand;
        return result;
    }
    result.clearField = true;
    const bool listed
        = std::any_of(stored.begin(), stored.end(), [&](const WorkloadRule &r) { return r.match == rule.match; });
    if (listed)
        return result;
    // A full list says so: the field clears, the message tells why nothing was added.
    if (!KeepAwakeListLimit::hasRoom(stored.size(), WorkloadRule::maxCustom)) {
        result.error = KeepAwakeListLimit::notice(WorkloadRule::maxCustom, QStringLiteral("commands"));
        return result;
    }
    result.rules.append(rule);
    result.store = true;
    return result;
}

QList<WorkloadRule> KeepAwakeSettingsPlan::removeCustomRule(const QList<WorkloadRule> &stored, const WorkloadRule &rule)
{
    QList<WorkloadRule> kept;
    for (const WorkloadRule &r : stored) {
        if (!(r == rule))
            kept.append(r);
    }
    return kept;
}

KeepAwakeSettingsPlan::Activity KeepAwakeSettingsPlan::activity(
    const KeepAwakeLog &log, const QDateTime &now, const QTimeZone &zone, bool uses24Hour)
{
    Activity activity;
    const QMap<QString, double> weekly = log.weeklySummary(now);
    for (auto it = weekly.cbegin(); it != weekly.cend(); ++it)
        activity.summary.append({ it.key(), it.value(), KeepAwakeText::elapsed(it.value()) });
    std::stable_sort(activity.summary.begin(), activity.summary.end(),
        [](const SummaryRow &a, const SummaryRow &b) { return a.seconds > b.seconds; });
    activity.nothingYet = activity.summary.isEmpty();
    if (activity.summary.size() > summaryRows)
        activity.summary.resize(summaryRows);

    const QLocale locale = QLocale::system();
    const qsizetype first = std::max<qsizetype>(0, log.entries.size() - logRows);
    for (qsizetype i = log.entries.size() - 1; i >= first; --i) {
        const KeepAwakeLogEntry &entry = log.entries.at(i);
        const QDateTime local = entry.date.toTimeZone(zone);
        const QString date = locale.toString(local.date(), QStringLiteral("d MMM")) + QStringLiteral(", ")
            + ClockFormat::time(entry.date, zone, uses24Hour);
        activity.log.append({ date, entry.event, entry.reason });
    }
    return activity;
}

KeepAwakeSettingsPlan::OpenDetail KeepAwakeSettingsPlan::openDetail(bool paused, bool moduleEnabled)
{
    if (paused)
        return OpenDetail::beep;
    return moduleEnabled ? OpenDetail::moduleAndDetail : OpenDetail::moduleOnly;
}

} // namespace quendle
