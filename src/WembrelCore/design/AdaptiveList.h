#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace quendle {

// Lists that share a height budget: how many rows of each fit, which pill or
// caption stands under the rows that do not, and how tall the result is.
// All lengths in points.

namespace AdaptiveMetrics {
inline constexpr double pill = 22;        // the more/less pill row
inline constexpr double groupHeader = 24; // a group header row
} // namespace AdaptiveMetrics

// The measures of one list.
struct AdaptiveRowMetrics {
    double row = 0;     // one row
    double spacing = 0; // between two rows
    double lead = 0;    // above the first row
    double pillGap = 0; // between the last row and the pill

    // A block of n rows with its lead (0 for none).
    double rows(int n) const;
    // n rows without the lead: the scrolling area of a cut expanded list.
    double viewport(int n) const;
    double pillBlock() const { return pillGap + AdaptiveMetrics::pill; }

    friend bool operator==(const AdaptiveRowMetrics &, const AdaptiveRowMetrics &) = default;
};

// One list taking part in a shared budget.
struct AdaptiveRequest {
    // What stands under the rows when some are not shown: a pill the user can
    // press to expand or collapse (showing at most `collapsed` rows while
    // collapsed), or a caption that only says how many rows are missing.
    struct Toggle {
        enum class Kind { pill, caption };
        Kind kind = Kind::caption;
        int collapsed = 0;
        bool expanded = false;

        static Toggle pill(int collapsed, bool expanded) { return {Kind::pill, collapsed, expanded}; }
        static Toggle caption() { return {Kind::caption, 0, false}; }
        friend bool operator==(const Toggle &, const Toggle &) = default;
    };

    int count = 0;
    Toggle toggle;
    AdaptiveRowMetrics metrics;
    double fixed = 0;            // header and gaps the list always takes
    bool scrollsWhenCut = false; // a cut caption list scrolls instead
    int floor = 0;               // rows shown whatever the budget
    int priority = 0;            // larger is served first

    AdaptiveRequest() = default;
    AdaptiveRequest(int count, Toggle toggle, AdaptiveRowMetrics metrics, double fixed, int floor, int priority)
        : count(count), toggle(toggle), metrics(metrics), fixed(fixed), floor(floor), priority(priority)
    {
    }
};

// The result for one list.
struct AdaptiveFlatLayout {
    // The control or caption under a list.
    struct Pill {
        enum class Kind { more, lessCapped, moreCaption, less };
        Kind kind = Kind::less;
        int count = 0; // rows (or chips) not shown; 0 for `less`

        static Pill more(int n) { return {Kind::more, n}; }
        static Pill lessCapped(int hidden) { return {Kind::lessCapped, hidden}; }
        static Pill moreCaption(int n) { return {Kind::moreCaption, n}; }
        static Pill less() { return {Kind::less, 0}; }

        QString title() const;
        std::optional<QString> note() const;
        QString spoken() const;
        bool expands() const { return kind == Kind::more; }
        bool isToggle() const { return kind != Kind::moreCaption; }

        friend bool operator==(const Pill &, const Pill &) = default;
    };

    int shown = 0;
    int hidden = 0;
    std::optional<Pill> pill;
    double height = 0;     // rows and pill, without the request's fixed part
    bool overflows = false; // the whole shared layout exceeds its budget
    bool scrolls = false;   // the shown rows scroll because more exist

    static AdaptiveFlatLayout empty() { return {}; }

    friend bool operator==(const AdaptiveFlatLayout &, const AdaptiveFlatLayout &) = default;
};

struct AdaptiveAllocation {
    QList<AdaptiveFlatLayout> layouts; // one per request, in request order
    double height = 0;
    bool overflows = false;
};

struct AdaptiveGroupInput {
    QString id;
    int count = 0;
    bool open = false;
    int priority = 0;
};

struct AdaptiveGroupMetrics {
    double header = 0;
    double spacing = 0; // between groups, header and first row, and before a caption
    double row = 0;
    double separator = 0; // between two rows of a group
};

struct AdaptiveGroupLayout {
    QString id;
    int count = 0;
    bool open = false;
    int shown = 0;
    int hidden = 0;
    std::optional<AdaptiveFlatLayout::Pill> pill;

    friend bool operator==(const AdaptiveGroupLayout &, const AdaptiveGroupLayout &) = default;
};

struct AdaptiveGroupedLayout {
    QList<AdaptiveGroupLayout> groups; // in input order
    double height = 0;
    bool overflows = false;

    friend bool operator==(const AdaptiveGroupedLayout &, const AdaptiveGroupedLayout &) = default;
};

namespace AdaptiveList {

// Shares `budget` among the requests by priority.
AdaptiveAllocation allocate(const QList<AdaptiveRequest> &requests, double budget);
// One collapsible list alone in its budget; a non-empty list always shows its
// first row.
AdaptiveFlatLayout flat(int count, int collapsed, bool expanded, double budget, const AdaptiveRowMetrics &metrics);
// Collapsible groups with headers; a closed group shows only its header.
AdaptiveGroupedLayout grouped(const QList<AdaptiveGroupInput> &groups, double budget,
                              const AdaptiveGroupMetrics &metrics);

} // namespace AdaptiveList

namespace AdaptiveGroupText {
// "Running · 3"
QString header(const QString &title, int count);
// "Running, 3, open"
QString spoken(const QString &title, int count, bool open);
} // namespace AdaptiveGroupText

} // namespace quendle
