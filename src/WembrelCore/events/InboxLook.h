#pragma once

#include "WembrelCore/design/Brand.h"
#include "WembrelCore/events/InboxAction.h"
#include "WembrelCore/events/InboxPlan.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QTimeZone>
#include <QUuid>

#include <optional>

// What the inbox page draws, worked out without a display: the list with its
// caption, chips, clear button and sections, and each row and open stack.
namespace quendle {

// One drawn row: a single alert, the top of a closed stack, or a row inside an open stack.
struct InboxRowLook {
    QUuid recordID;
    QString focusID;
    int row = 1;
    std::optional<Brand> brand;
    QString symbol; // the grey tile's symbol when there is no brand
    bool timeSensitive = false;
    QString title;
    std::optional<int> stackCount; // a closed stack's full count
    QString moreID;
    QString moreLabel;             // "Show 4 more from Docker"
    std::optional<QString> detail; // left out when empty
    QString time;
    QString removeLabel;
    bool removesStack = false;
    InboxAction action;
    QString primaryTitle;
    bool primaryAccent = false;
    QString primaryAccessibility;
    bool offersSnooze = false;
    friend bool operator==(const InboxRowLook &, const InboxRowLook &) = default;
};

// An open stack: its header, its rows and the pill that closes it.
struct InboxStackLook {
    QString app;
    int count = 0;
    QList<InboxRowLook> rows;
    QString lessID;
    int lessRow = 1;
    QString lessLabel;
    friend bool operator==(const InboxStackLook &, const InboxStackLook &) = default;
};

struct InboxEntryLook {
    InboxEntry entry;
    std::optional<InboxRowLook> row;     // a single alert or a closed stack
    std::optional<InboxStackLook> stack; // an open stack
    friend bool operator==(const InboxEntryLook &, const InboxEntryLook &) = default;
};

struct InboxSectionLook {
    InboxSection::Kind kind = InboxSection::Kind::needsAction;
    QString heading;
    bool rule = false; // a line above every section but the first
    QList<InboxEntryLook> entries;
    friend bool operator==(const InboxSectionLook &, const InboxSectionLook &) = default;
};

struct InboxChipLook {
    InboxFilter filter = InboxFilter::all;
    QString focusID;
    QString title;
    bool dot = false;
    bool selected = false;
    int column = 0;
    friend bool operator==(const InboxChipLook &, const InboxChipLook &) = default;
};

struct InboxClearLook {
    QString title;
    bool armed = false;
    QString tooltip;
    QString rotorLabel;
    int column = 0;
    friend bool operator==(const InboxClearLook &, const InboxClearLook &) = default;
};

struct InboxListLook {
    QString caption;
    bool empty = false;
    InboxFilter effective = InboxFilter::all;
    QList<InboxChipLook> chips;
    InboxClearLook clear;
    QList<InboxSectionLook> sections;
    QHash<QString, int> rows;
    friend bool operator==(const InboxListLook &, const InboxListLook &) = default;
};

namespace InboxLook {

inline const QString emptySymbol = QStringLiteral("checkmark");
inline const QString emptyTitle = QStringLiteral("You\u2019re all caught up.");
QString emptyMessage();

// Everything one draw of the inbox reads.
struct Inputs {
    QList<AlertRecord> records;
    InboxFilter filter = InboxFilter::all;
    QSet<QString> openStacks;
    std::optional<InboxFilter> armedClear;
    std::optional<QUuid> armedComplete;
    NotificationGrouping grouping = NotificationGrouping::automatic;
    QDateTime now;
    QTimeZone zone;
    InboxRecordTest isTimeSensitive;
    bool canComplete = false;
    bool uses24Hour = true;
    QLocale locale;
};

InboxListLook list(const Inputs &in);
// One row for `record` of `entry`; `stack` when the row stands for a closed stack.
InboxRowLook row(const InboxEntry &entry, const AlertRecord &record, bool stack, bool prominent, bool dated,
                 const QHash<QString, int> &rows, const Inputs &in);
InboxStackLook openStack(const InboxEntry &entry, bool prominent, bool dated, const QHash<QString, int> &rows,
                         const Inputs &in);
// Day and month in an older section, else the clock time.
QString timeText(const QDateTime &date, bool dated, const Inputs &in);
// The ids of the stacks still present with every record of the history shown;
// the open set keeps only those.
QSet<QString> prunedOpenStacks(const Inputs &in);

} // namespace InboxLook

} // namespace quendle
