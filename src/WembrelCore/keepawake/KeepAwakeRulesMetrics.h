#pragma once

#include "WembrelCore/design/AdaptiveChips.h"

#include <QList>

#include <optional>

namespace quendle::KeepAwakeRulesMetrics {

// Measures of the keep-awake rules page, whose applications row holds a flow
// of chips (one per application, then the optional add chip).
inline constexpr double padding = 12;
inline constexpr double header = 16;
inline constexpr double gap = 8;
inline constexpr double stackGap = 12;
inline constexpr double twoLineRow = 52;
inline constexpr double row = 44;
inline constexpr double separator = 1;
inline constexpr double footer = 16;
inline constexpr double title = 16;
inline constexpr double rowInsets = 116;
inline constexpr double chipWidth = 536; // line width available to the chips
inline constexpr double fixed = 231;     // everything but the applications row
inline constexpr AdaptiveChipMetrics chips{24, 4, 8};

// The applications row: the chip lines plus 40 points, at least a two-line row.
double appsRow(const AdaptiveChipLayout &chips);

struct Layout {
    AdaptiveChipLayout chips;
    double height = 0;
};

// The chip flow gets what the budget leaves after the fixed rows and is cut to
// one line while collapsed.
Layout layout(const QList<double> &widths, std::optional<double> addChip, bool expanded, double budget);

} // namespace quendle::KeepAwakeRulesMetrics
