#include "WembrelCore/agents/AgentHistory.h"

#include "WembrelCore/agents/LimitPace.h"
#include "WembrelCore/timers/ClockFormat.h"

#include <QLocale>

#include <algorithm>

namespace quendle {

double AgentHistoryEntry::duration() const
{
    return std::max(0.0, double(start.msecsTo(end)) / 1000.0);
}

namespace AgentHistory {

namespace {

QLocale historyPosix()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

QString title(Filter filter)
{
    switch (filter) {
    case Filter::all: return QStringLiteral("All");
    case Filter::claude: return QStringLiteral("Claude");
    case Filter::codex: return QStringLiteral("Codex");
    }
    return {};
}

QList<AgentHistoryEntry> filter(const QList<AgentHistoryEntry> &entries, const QString &query, Filter agent,
                                const QSet<QString> &hidden)
{
    const QString needle = query.trimmed();
    QList<AgentHistoryEntry> out;
    for (const AgentHistoryEntry &entry : entries) {
        if (hidden.contains(entry.id))
            continue;
        if (agent == Filter::claude && entry.agent != QLatin1String("Claude Code"))
            continue;
        if (agent == Filter::codex && entry.agent != QLatin1String("Codex"))
            continue;
        if (!needle.isEmpty() && !entry.project.contains(needle, Qt::CaseInsensitive)
            && !entry.branch.value_or(QString()).contains(needle, Qt::CaseInsensitive)
            && !entry.title.contains(needle, Qt::CaseInsensitive))
            continue;
        out.append(entry);
    }
    return out;
}

QString dayTitle(const QDateTime &date, const QDateTime &now, const QTimeZone &zone)
{
    const QDate day = date.toTimeZone(zone).date();
    const QDate today = now.toTimeZone(zone).date();
    if (day == today)
        return QStringLiteral("TODAY");
    if (day == today.addDays(-1))
        return QStringLiteral("YESTERDAY");
    return historyPosix().toString(date.toTimeZone(zone), QStringLiteral("ddd d MMM")).toUpper();
}

QList<Group> groups(const QList<AgentHistoryEntry> &entries, const QDateTime &now, const QTimeZone &zone)
{
    QList<AgentHistoryEntry> sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const AgentHistoryEntry &a, const AgentHistoryEntry &b) { return a.end > b.end; });
    QList<Group> out;
    for (const AgentHistoryEntry &entry : sorted) {
        const QString heading = dayTitle(entry.end, now, zone);
        if (!out.isEmpty() && out.last().title == heading)
            out.last().entries.append(entry);
        else
            out.append(Group{heading, {entry}});
    }
    return out;
}

QString trailing(const AgentHistoryEntry &entry, const QTimeZone &zone)
{
    return LimitPace::duration(entry.duration()) + QStringLiteral(" \u00B7 ")
        + ClockFormat::time(entry.end, zone, ClockFormat::systemUses24Hour());
}

QString lastSeen(const QDateTime &date, const QDateTime &now, const QTimeZone &zone)
{
    const QDateTime local = date.toTimeZone(zone);
    if (local.date() == now.toTimeZone(zone).date())
        return QStringLiteral("last ") + ClockFormat::time(date, zone, ClockFormat::systemUses24Hour());
    if (double(date.msecsTo(now)) / 1000.0 < 518400)
        return QStringLiteral("last ") + historyPosix().toString(local, QStringLiteral("ddd"));
    return QStringLiteral("last ") + historyPosix().toString(local, QStringLiteral("d MMM"));
}

QStringList hide(const QString &id, const QStringList &in)
{
    QStringList out = in;
    out.removeAll(id);
    out.append(id);
    if (out.size() > hiddenCap)
        out = out.mid(out.size() - hiddenCap);
    return out;
}

} // namespace AgentHistory

} // namespace quendle
