#include "WembrelCore/events/InboxPlan.h"

#include "WembrelCore/keepawake/StepAwayRecords.h"
#include "WembrelCore/settings/ModuleCatalog.h"

namespace quendle {

QString InboxSection::id() const { return enumName(kind); }

QString InboxSection::title() const
{
    switch (kind) {
    case Kind::needsAction: return QStringLiteral("NEEDS ACTION");
    case Kind::earlierToday: return QStringLiteral("EARLIER TODAY");
    case Kind::yesterday: return QStringLiteral("YESTERDAY");
    case Kind::older: break;
    }
    return QStringLiteral("OLDER");
}

namespace InboxCategories {

InboxCategory of(const QString &moduleID)
{
    if (moduleID == u"ai")
        return InboxCategory::agents;
    if (moduleID == u"toolbox")
        return InboxCategory::dev;
    const ModuleDescriptor *module = ModuleCatalog::findDescriptor(moduleID);
    return module && module->group == ModuleGroup::dev ? InboxCategory::dev : InboxCategory::system;
}

} // namespace InboxCategories

namespace {

QDate inboxPlanDay(const QDateTime &instant, const QTimeZone &zone) { return instant.toTimeZone(zone).date(); }

bool inboxPlanInFilter(InboxFilter filter, const AlertRecord &record, bool needsAction)
{
    switch (filter) {
    case InboxFilter::all: return true;
    case InboxFilter::needsAction: return needsAction;
    case InboxFilter::agents: return InboxCategories::of(record.moduleID) == InboxCategory::agents;
    case InboxFilter::dev: return InboxCategories::of(record.moduleID) == InboxCategory::dev;
    case InboxFilter::system: break;
    }
    return InboxCategories::of(record.moduleID) == InboxCategory::system;
}

} // namespace

namespace InboxKinds {

const QSet<QString> &needsResponse()
{
    static const QSet<QString> kinds{
        QStringLiteral("ai.stuck"),          QStringLiteral("calendar.meeting"),  QStringLiteral("calendar.reminder"),
        QStringLiteral("keepAwake.awayFailed"), QStringLiteral("shelf.needsFinder"), QStringLiteral("disk.appDeleted"),
        QStringLiteral("git.review"),
    };
    return kinds;
}

bool needsAction(const AlertRecord &record, const QDateTime &now, const QTimeZone &zone,
                 const InboxRecordTest &isTimeSensitive)
{
    if (inboxPlanDay(record.date, zone) != inboxPlanDay(now, zone))
        return false;
    if (needsResponse().contains(record.kind))
        return true;
    if (record.kind == u"keepAwake.awaySummary" && record.title.endsWith(StepAway::waitingSuffix))
        return true;
    return isTimeSensitive && isTimeSensitive(record);
}

} // namespace InboxKinds

namespace InboxFilters {

QString name(InboxFilter filter)
{
    switch (filter) {
    case InboxFilter::all: return QStringLiteral("All");
    case InboxFilter::needsAction: return QStringLiteral("Needs action");
    case InboxFilter::agents: return QStringLiteral("Agents");
    case InboxFilter::dev: return QStringLiteral("Dev");
    case InboxFilter::system: break;
    }
    return QStringLiteral("System");
}

int count(InboxFilter filter, const InboxCounts &counts)
{
    switch (filter) {
    case InboxFilter::all: return counts.all;
    case InboxFilter::needsAction: return counts.needsAction;
    case InboxFilter::agents: return counts.agents;
    case InboxFilter::dev: return counts.dev;
    case InboxFilter::system: break;
    }
    return counts.system;
}

QString chipTitle(InboxFilter filter, const InboxCounts &counts)
{
    return name(filter) + u' ' + QString::number(count(filter, counts));
}

InboxFilter effective(InboxFilter filter, const InboxCounts &counts)
{
    return filter == InboxFilter::all || count(filter, counts) > 0 ? filter : InboxFilter::all;
}

QList<InboxFilter> visible(const InboxCounts &counts)
{
    QList<InboxFilter> out{InboxFilter::all};
    for (const InboxFilter filter : {InboxFilter::needsAction, InboxFilter::agents, InboxFilter::dev, InboxFilter::system}) {
        if (count(filter, counts) > 0)
            out.append(filter);
    }
    return out;
}

QString clearTitle(InboxFilter filter)
{
    if (filter == InboxFilter::all)
        return QStringLiteral("Clear all");
    return QStringLiteral("Clear ") + name(filter).toLower();
}

} // namespace InboxFilters

namespace InboxPlan {

InboxCounts counts(const QList<AlertRecord> &records, const QDateTime &now, const QTimeZone &zone,
                   const InboxRecordTest &isTimeSensitive)
{
    InboxCounts out;
    for (const AlertRecord &record : records) {
        ++out.all;
        if (InboxKinds::needsAction(record, now, zone, isTimeSensitive))
            ++out.needsAction;
        switch (InboxCategories::of(record.moduleID)) {
        case InboxCategory::agents: ++out.agents; break;
        case InboxCategory::dev: ++out.dev; break;
        case InboxCategory::system: ++out.system; break;
        }
    }
    return out;
}

QList<AlertRecord> shown(const QList<AlertRecord> &records, InboxFilter filter, const QDateTime &now,
                         const QTimeZone &zone, const InboxRecordTest &isTimeSensitive)
{
    QList<AlertRecord> out;
    for (const AlertRecord &record : records) {
        const bool needs = filter == InboxFilter::needsAction
                           && InboxKinds::needsAction(record, now, zone, isTimeSensitive);
        if (inboxPlanInFilter(filter, record, needs))
            out.append(record);
    }
    return out;
}

QList<InboxSection> sections(const QList<AlertRecord> &records, InboxFilter filter, NotificationGrouping grouping,
                             const QDateTime &now, const QTimeZone &zone, const InboxRecordTest &isTimeSensitive)
{
    const QDate today = inboxPlanDay(now, zone);
    const QDateTime dayBefore = now.toTimeZone(zone).addDays(-1);
    const std::optional<QDate> yesterday = dayBefore.isValid() ? std::optional(dayBefore.date()) : std::nullopt;

    QList<InboxEntry> needs;
    QList<AlertRecord> earlierToday;
    QList<AlertRecord> yesterdays;
    QList<AlertRecord> older;
    for (const AlertRecord &record : records) {
        const bool needsAction = InboxKinds::needsAction(record, now, zone, isTimeSensitive);
        if (!inboxPlanInFilter(filter, record, needsAction))
            continue;
        const QDate day = inboxPlanDay(record.date, zone);
        if (needsAction) {
            const bool timeSensitive = isTimeSensitive && isTimeSensitive(record) && day == today;
            needs.append(InboxEntry{QStringLiteral("needs|") + record.idText(), NotificationGroupings::sourceLabel(record),
                                    {record}, timeSensitive});
        } else if (day == today) {
            earlierToday.append(record);
        } else if (yesterday && day == *yesterday) {
            yesterdays.append(record);
        } else {
            older.append(record);
        }
    }

    QList<InboxSection> out;
    if (!needs.isEmpty())
        out.append(InboxSection{InboxSection::Kind::needsAction, needs});
    const auto never = [](const AlertRecord &) { return false; };
    const std::array<std::pair<InboxSection::Kind, const QList<AlertRecord> *>, 3> days{{
        {InboxSection::Kind::earlierToday, &earlierToday},
        {InboxSection::Kind::yesterday, &yesterdays},
        {InboxSection::Kind::older, &older},
    }};
    for (const auto &day : days) {
        if (day.second->isEmpty())
            continue;
        InboxSection section{day.first, {}};
        for (const auto &group : NotificationGroupings::groups(grouping, *day.second, enumName(day.first), never))
            section.entries.append(InboxEntry{group.id, group.title, group.records, false});
        out.append(section);
    }
    return out;
}

QHash<QString, int> focusRows(const QList<InboxSection> &sections, const QSet<QString> &open)
{
    QHash<QString, int> rows;
    int counter = 1;
    for (const InboxSection &section : sections) {
        for (const InboxEntry &entry : section.entries) {
            if (!entry.isStack() || !open.contains(entry.id)) {
                rows.insert(rowID(entry.top()), counter++);
                continue;
            }
            for (qsizetype i = 0; i < entry.records.size(); ++i)
                rows.insert(rowID(entry.records[i]), counter + int(i));
            rows.insert(lessID(entry), counter + int(entry.records.size()));
            counter += int(entry.records.size()) + 1;
        }
    }
    return rows;
}

QString rowID(const AlertRecord &record) { return QStringLiteral("alert.") + record.idText(); }
QString lessID(const InboxEntry &entry) { return QStringLiteral("inbox.less.") + entry.id; }
QString moreID(const InboxEntry &entry) { return QStringLiteral("inbox.more.") + entry.id; }

} // namespace InboxPlan

namespace InboxCaption {

namespace {
QString inboxCaptionNeedsPhrase(int n)
{
    return QString::number(n) + (n == 1 ? QStringLiteral(" needs action") : QStringLiteral(" need action"));
}
} // namespace

QString text(InboxFilter filter, const InboxCounts &counts)
{
    switch (filter) {
    case InboxFilter::all: {
        if (counts.all < 1)
            return QStringLiteral("Nothing new");
        QString out = QString::number(counts.all) + QStringLiteral(" notification") + (counts.all == 1 ? "" : "s");
        if (counts.needsAction >= 1)
            out += QStringLiteral(" \u00B7 ") + inboxCaptionNeedsPhrase(counts.needsAction);
        return out;
    }
    case InboxFilter::needsAction: return inboxCaptionNeedsPhrase(counts.needsAction);
    case InboxFilter::agents: return QString::number(counts.agents) + QStringLiteral(" from agents");
    case InboxFilter::dev: return QString::number(counts.dev) + QStringLiteral(" from dev tools");
    case InboxFilter::system: break;
    }
    return QString::number(counts.system) + QStringLiteral(" from system");
}

QString stackLine(const QString &text, int more)
{
    if (text.isEmpty())
        return QStringLiteral("and %1 more").arg(more);
    return text + QStringLiteral(" \u00B7 and %1 more").arg(more);
}

} // namespace InboxCaption

} // namespace quendle
