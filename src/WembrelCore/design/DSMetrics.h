#pragma once

#include <QSizeF>

namespace quendle::DSMetrics {

// Layout measures of the notch interface, in points (sizes width x height).
inline constexpr double grid = 4;
inline constexpr double margin = 16;
inline constexpr double gutter = 12;
inline constexpr QSizeF cardS{160, 96};
inline constexpr QSizeF cardM{332, 96};  // two cells and a gutter wide
inline constexpr QSizeF cardL{332, 204}; // two cells and a gutter each way
inline constexpr int homeColumns = 4;
inline constexpr QSizeF homeCell{160, 96};
inline constexpr int homeVisibleRows = 2;
inline constexpr double homeHeaderTop = 8;
inline constexpr double homeHeaderHeight = 48;
inline constexpr double homeCardPadding = 12;
inline constexpr double homeScrollBleed = 4;
inline constexpr double homePanelWidth = 708;
inline constexpr double alertButtonHeight = 32;
inline constexpr QSizeF virtualNotch{184, 32};
inline constexpr double rowHeight = 44;
inline constexpr double rowsOnlyPanelWidth = 560;
inline constexpr double panelFullMaxHeight = 520;
inline constexpr double emptyStateHeight = 160;
inline constexpr double panelRadius = 32;
inline constexpr double earRadius = 12;
inline constexpr double radiusFloor = 8;
inline constexpr double shoulderCompact = 8;
inline constexpr double shoulderExpanded = 12;
inline constexpr double dockHeight = 44;
inline constexpr double dockItem = 36;
inline constexpr double dockSpacing = 4;
inline constexpr double dockSlot = 44;
inline constexpr double dockGap = 12;
inline constexpr double overflowGap = 8;

// Width of a panel holding `columns` Home cells (at least one) with gutters
// and margins.
double panelWidth(int columns);
// Corner radius of a shape inset inside one with radius `outer`, never below
// `radiusFloor`.
double concentric(double outer, double inset);
// Nearest multiple of 0.5, halves away from zero.
double snap(double value);
// The smallest even whole number not below `width`.
double evenWidth(double width);

} // namespace quendle::DSMetrics
