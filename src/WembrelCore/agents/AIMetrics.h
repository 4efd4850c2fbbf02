#pragma once

#include "WembrelCore/design/AdaptiveList.h"
#include "WembrelCore/runtime/RuntimeMetrics.h"

#include <QList>
#include <QString>

#include <optional>

namespace quendle {

// Measures of the coding-agent screens and the rules that fit them into the
// section's height. A screen that does not fit first folds its usage header to
// a 36-point strip, then lets its card scroll, never below 72 points of card.
namespace AIMetrics {

inline constexpr double gap = 12;
inline constexpr double cardPadding = 12;
inline constexpr double cardHeader = 16;
inline constexpr double cardGap = 6;
inline constexpr double bar = 4;
inline constexpr double cardLine = 14;
inline constexpr double limitsCard = 90;
inline constexpr double hint = 32;
inline constexpr double chips = 24;
inline constexpr double eyebrow = 24;
inline constexpr double row = 48;
inline constexpr double separator = 1;
inline constexpr double empty = 64;
inline constexpr double quiet = 48;
inline constexpr double usage = 144;
inline constexpr double pillBlock = 34;
inline constexpr double restartHeader = 38;
inline constexpr double search = 30;

// The limits card with usage readings, else the one-line hint.
double limits(bool hasUsages);
// The usage header: 36 folded, else 138 with readings or 80 without.
double top(bool hasUsages, bool folded);
// The usage screen.
double usageHeight(bool hasUsages);
// The sessions card: a block per non-empty group, or the quiet line.
double card(int needs, int working, int finished);
double restartCard(int rows);
double restartBlock(int rows);

struct SessionsLayout {
    int needs = 0;
    int working = 0;
    int finished = 0;
    int hiddenActive = 0;   // needs-you and working sessions not drawn
    int hiddenFinished = 0; // finished sessions not drawn
    std::optional<AdaptiveFlatLayout::Pill> pill;
    double card = 0;
    bool scrolls = false;
    int visibleRows = 0;
    double height = 0;
    bool overflows = false;
    bool folded = false;

    int shownRows() const { return needs + working + finished; }
    // "4 finished today", "+7 more", "Show less"; none without a pill.
    std::optional<QString> pillTitle() const;

    friend bool operator==(const SessionsLayout &, const SessionsLayout &) = default;
};

struct HistoryLayout {
    double card = 0;
    bool scrolls = false;
    bool pill = false; // a pill for older sessions stands under the card
    double height = 0;

    friend bool operator==(const HistoryLayout &, const HistoryLayout &) = default;
};

// Sessions that need the user, working ones and ones finished today; finished
// sessions only show when the list is expanded. `above` is content above the
// card (the restart block).
SessionsLayout sessions(int needs, int working, int finished, bool expanded, bool hasUsages, double above,
                        double budget);
RuntimeMetrics::FlatLayout needsYou(int count, bool hasUsages, double budget);
double historyCard(const QList<int> &groups);
HistoryLayout history(const QList<int> &groups, bool older, double budget);

} // namespace AIMetrics

namespace AISetupMetrics {

inline constexpr double hero = 60;
inline constexpr double gridRow = 44;
inline constexpr double grid = 179; // four grid rows and three separators
inline constexpr double footer = 16;
inline constexpr double caption = 16;
inline constexpr double explanation = 80;
inline constexpr double diffLine = 16;
inline constexpr int maxDiffLines = 12;
inline constexpr double note = 32;

struct Layout {
    double card = 0;
    bool scrolls = false;
    bool folded = false;
    double height = 0;

    friend bool operator==(const Layout &, const Layout &) = default;
};

// `issues` is none while no check result is known.
Layout layout(std::optional<int> issues, bool showAll, bool hasUsages, double budget);
double list(int rows);
double diff(int lines);
double review(int lines);

} // namespace AISetupMetrics

namespace AICleanupMetrics {

inline constexpr double hero = 60;
inline constexpr double footer = 16;
inline constexpr double note = 16;

// What the cleanup screen shows.
struct Content {
    enum class Kind { list, done, scanning, empty };
    Kind kind = Kind::empty;
    int first = 0;  // list: safe; done: count
    int second = 0; // list: review; done: failures

    static Content list(int safe, int review) { return {Kind::list, safe, review}; }
    static Content done(int count, int failures) { return {Kind::done, count, failures}; }
    static Content scanning() { return {Kind::scanning, 0, 0}; }
    static Content empty() { return {Kind::empty, 0, 0}; }

    friend bool operator==(const Content &, const Content &) = default;
};

struct Layout {
    double card = 0;
    bool scrolls = false;
    bool folded = false;
    double height = 0;

    friend bool operator==(const Layout &, const Layout &) = default;
};

double card(const Content &content);
Layout layout(const Content &content, bool hasUsages, double budget);
double list(int rows);

} // namespace AICleanupMetrics

namespace AIDetailMetrics {

inline constexpr double padding = 12;
inline constexpr double caption = 20;
inline constexpr double gap = 12;
inline constexpr double actions = 28;
inline constexpr double eyebrow = 26;
inline constexpr double row = 36;
inline constexpr double separator = 1;
inline constexpr int maxRows = 6;

// The recent-session count clamped to 1...6.
int rows(int recent);
double height(int recent);

} // namespace AIDetailMetrics

} // namespace quendle
