#pragma once

#include "WembrelCore/design/AdaptiveList.h"

#include <QList>

#include <optional>

namespace quendle {

struct AdaptiveChipMetrics {
    double chip = 0;    // one chip line
    double spacing = 0; // between chips of a line and between lines
    double pillGap = 0; // above the pill

    // Height of n chip lines (0 for none).
    double lines(int n) const;
};

struct AdaptiveChipLayout {
    QList<QList<int>> lines; // chip indices per line; the trailing chip is index n
    int shown = 0;
    int hidden = 0;
    std::optional<AdaptiveFlatLayout::Pill> pill;
    double height = 0;
    bool overflows = false;

    friend bool operator==(const AdaptiveChipLayout &, const AdaptiveChipLayout &) = default;
};

// Chips wrapped into lines within a height budget.
namespace AdaptiveChips {

// Greedy line breaking; a chip wider than the line still gets a line.
QList<QList<int>> lines(const QList<double> &widths, double available, double spacing);

// A collapsed flow keeps whole lines up to `collapsedLines` and trades its last
// chips for the pill; an expanded flow shows what the budget allows. The
// `trailing` chip (an add button) always ends the flow.
AdaptiveChipLayout layout(const QList<double> &widths, std::optional<double> trailing, double available,
                          const AdaptiveChipMetrics &metrics, int collapsedLines, bool expanded, double budget);

} // namespace AdaptiveChips

} // namespace quendle
