#pragma once

#include "WembrelCore/design/AdaptiveList.h"

#include <QList>
#include <QString>

#include <optional>

namespace quendle {

// Measures of the Dev runtime section (servers grouped by project, problems,
// listening ports) and the rules that fit its lists into the section's height.
namespace RuntimeMetrics {

inline constexpr double top = 36;
inline constexpr double groupHeader = 30;
inline constexpr double row = 48;
inline constexpr double separator = 1;
inline constexpr double gap = 12;
inline constexpr double pillBlock = 34;
inline constexpr int collapsedRows = 5;
inline constexpr double empty = 64;
inline constexpr double problemRow = 52;
inline constexpr double toolOff = 160;
inline constexpr double filterRow = 24;
inline constexpr double linkRow = 24;
inline constexpr double linkBlock = 36;
inline constexpr double backHeader = 28;
inline constexpr double pad = 12;
inline constexpr double caption = 16;
inline constexpr double innerGap = 8;
inline constexpr double portRow = 44;
inline constexpr double portsFixed = 88;

// The fitted grouped list.
struct ListLayout {
    QList<int> rows; // rows drawn per group, groups without rows left out
    int hiddenGroups = 0;
    int hiddenRows = 0;
    std::optional<AdaptiveFlatLayout::Pill> pill;
    double card = 0; // the card holding the groups (its visible part when it scrolls)
    bool scrolls = false;
    int visibleRows = 0;
    double height = 0;
    bool overflows = false;

    // "+2 more projects", "+3 more", "Show less"; none without a pill.
    std::optional<QString> pillTitle() const;

    friend bool operator==(const ListLayout &, const ListLayout &) = default;
};

// A fitted flat list of equal rows.
struct FlatLayout {
    double card = 0;
    bool scrolls = false;
    int visibleRows = 0;
    double height = 0;
    bool overflows = false;

    friend bool operator==(const FlatLayout &, const FlatLayout &) = default;
};

// A group's header, rows and one-point separators.
double groupHeight(int rows);
// The groups with one point between neighbours; 0 for none.
double card(const QList<int> &groups);

// Project groups in display order, fitted into budget − footer; the footer is
// then added to the height.
ListLayout list(const QList<int> &groups, bool expanded, double budget, double footer);
FlatLayout flat(int count, double rowHeight, double fixed, double emptyHeight, double budget);
FlatLayout problems(int count, double budget);
FlatLayout ports(int count, double budget);

} // namespace RuntimeMetrics

// Fixed measures of the runtime detail page of one server.
namespace RuntimeDetailMetrics {

inline constexpr double padding = 12;
inline constexpr double caption = 20;
inline constexpr double gap = 12;
inline constexpr double actions = 28;
inline constexpr double paneInset = 8;
inline constexpr double paneHeader = 20;
inline constexpr double paneGap = 8;
inline constexpr double lines = 176;
inline constexpr double note = 64;
inline constexpr double output = paneInset + paneHeader + paneGap + lines + paneInset; // 220

// 316 with the server's output, 160 with the note in its place.
double height(bool showsOutput);

} // namespace RuntimeDetailMetrics

} // namespace quendle
