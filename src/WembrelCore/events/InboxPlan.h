#pragma once

#include "WembrelCore/events/AlertRecord.h"
#include "WembrelCore/events/NotificationGrouping.h"
#include "WembrelCore/foundation/EnumNames.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QTimeZone>

#include <functional>

// The inbox's layout rules: which alerts need action, what each filter chip
// counts and shows, the dated sections and their stacks, the keyboard order,
// the ids and the captions. Pure; the day boundaries follow the time zone passed in.
namespace quendle {

// The source category of an alert.
enum class InboxCategory { agents, dev, system };

template <>
struct EnumNames<InboxCategory> {
    static constexpr std::array<std::pair<InboxCategory, std::string_view>, 3> items{{
        {InboxCategory::agents, "agents"},
        {InboxCategory::dev, "dev"},
        {InboxCategory::system, "system"},
    }};
};

// One filter chip of the inbox.
enum class InboxFilter { all, needsAction, agents, dev, system };

template <>
struct EnumNames<InboxFilter> {
    static constexpr std::array<std::pair<InboxFilter, std::string_view>, 5> items{{
        {InboxFilter::all, "all"},
        {InboxFilter::needsAction, "needsAction"},
        {InboxFilter::agents, "agents"},
        {InboxFilter::dev, "dev"},
        {InboxFilter::system, "system"},
    }};
};

// How many records each filter holds.
struct InboxCounts {
    int all = 0;
    int needsAction = 0;
    int agents = 0;
    int dev = 0;
    int system = 0;
    friend bool operator==(const InboxCounts &, const InboxCounts &) = default;
};

// One row of the inbox: a single alert or a stack from one source.
struct InboxEntry {
    QString id;
    QString app;
    QList<AlertRecord> records;
    bool timeSensitive = false;

    bool isStack() const { return records.size() > 1; }
    // The row's visible record; an entry is never empty.
    const AlertRecord &top() const { return records.first(); }

    friend bool operator==(const InboxEntry &, const InboxEntry &) = default;
};

struct InboxSection {
    enum class Kind { needsAction, earlierToday, yesterday, older };
    Kind kind = Kind::needsAction;
    QList<InboxEntry> entries;

    QString id() const;
    // "NEEDS ACTION", "EARLIER TODAY", "YESTERDAY", "OLDER".
    QString title() const;

    friend bool operator==(const InboxSection &, const InboxSection &) = default;
};

template <>
struct EnumNames<InboxSection::Kind> {
    static constexpr std::array<std::pair<InboxSection::Kind, std::string_view>, 4> items{{
        {InboxSection::Kind::needsAction, "needsAction"},
        {InboxSection::Kind::earlierToday, "earlierToday"},
        {InboxSection::Kind::yesterday, "yesterday"},
        {InboxSection::Kind::older, "older"},
    }};
};

using InboxRecordTest = std::function<bool(const AlertRecord &)>;

namespace InboxCategories {
InboxCategory of(const QString &moduleID);
}

namespace InboxKinds {
// Kinds that always need the user when they happened today.
const QSet<QString> &needsResponse();
bool needsAction(const AlertRecord &record, const QDateTime &now, const QTimeZone &zone,
                 const InboxRecordTest &isTimeSensitive);
} // namespace InboxKinds

namespace InboxFilters {
// "All", "Needs action", "Agents", "Dev", "System".
QString name(InboxFilter filter);
int count(InboxFilter filter, const InboxCounts &counts);
// The name, a space and the count.
QString chipTitle(InboxFilter filter, const InboxCounts &counts);
// The chosen filter, or all when it holds nothing.
InboxFilter effective(InboxFilter filter, const InboxCounts &counts);
// All, then every other filter that holds something.
QList<InboxFilter> visible(const InboxCounts &counts);
QString clearTitle(InboxFilter filter);
} // namespace InboxFilters

namespace InboxPlan {
InboxCounts counts(const QList<AlertRecord> &records, const QDateTime &now, const QTimeZone &zone,
                   const InboxRecordTest &isTimeSensitive);
// The records the filter shows, in input order (what its clear button removes).
QList<AlertRecord> shown(const QList<AlertRecord> &records, InboxFilter filter, const QDateTime &now,
                         const QTimeZone &zone, const InboxRecordTest &isTimeSensitive);
QList<InboxSection> sections(const QList<AlertRecord> &records, InboxFilter filter, NotificationGrouping grouping,
                             const QDateTime &now, const QTimeZone &zone, const InboxRecordTest &isTimeSensitive);
// Row id to keyboard row, counted from 1 over the sections as drawn.
QHash<QString, int> focusRows(const QList<InboxSection> &sections, const QSet<QString> &open);
QString rowID(const AlertRecord &record);
QString lessID(const InboxEntry &entry);
QString moreID(const InboxEntry &entry);
} // namespace InboxPlan

namespace InboxCaption {
QString text(InboxFilter filter, const InboxCounts &counts);
// The second line of a closed stack: the top text and how many more.
QString stackLine(const QString &text, int more);
} // namespace InboxCaption

} // namespace quendle
