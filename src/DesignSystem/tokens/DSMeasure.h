#pragma once

#include <QSizeF>
#include <array>
#include <cmath>

namespace quendle::DS {

namespace Space {
inline constexpr double xxs = 2, xs = 4, s = 8, m = 12, l = 16, xl = 24;
inline constexpr double gutter = 12, homeCard = 12, netGap = 10;
inline constexpr double netChip = 6, netChipDot = 5;
} // namespace Space

namespace Size {
inline constexpr double row = 44, rowTwoLine = 52, kvRow = 16;
inline constexpr double dock = 44, dockItem = 36, utilityButton = 44;
inline constexpr double control = 24, buttonS = 24, button = 28;
inline constexpr double buttonL = 32, alertButton = 32, segmentTrack = 28;
inline constexpr double segmentPill = 24, search = 32, progressBar = 4;
inline constexpr double tile = 44, tileRow = 32;
inline constexpr QSizeF clipThumb{64, 44};
inline constexpr QSizeF clipThumbPalette{40, 28};
inline constexpr double clipPreviewImage = 210, clipStackOffset = 3;
inline constexpr double chipDot = 7, paletteWidth = 760, paletteHeight = 440;
inline constexpr double paletteList = 330, paletteLabel = 90, palettePreviewImage = 230;
inline constexpr double paletteSwatch = 150, tileSmall = 28, projectIcon = 28;
inline constexpr double projectIconHeader = 24, appIconInline = 18, codeAction = 26;
inline constexpr double toolTile = 26, toolTileHeader = 24, toolTileChip = 20;
inline constexpr double toolInput = 250, toolInputNarrow = 200, toolRowLabel = 92;
inline constexpr double checkbox = 16, usageBar = 8, appIcon = 26;
inline constexpr double appIconHeader = 22, maintenanceTabs = 24, confidenceChip = 16;
inline constexpr double leftoverSize = 56, timerRing = 18, timerRingLine = 2.5;
inline constexpr double timerChipButton = 22, timerField = 56, toolCategoryDot = 7;
inline constexpr double toolTestText = 280, toolSwatch = 60, toolScaleStep = 14;
inline constexpr double toolImage = 140, swatch = 12, iconTile = 20;
inline constexpr double artworkWidget = 72, ringWidget = 44, flowStep = 92;
inline constexpr double ringWidgetLarge = 64, artworkLarge = 96, widgetRow = 16;
inline constexpr double widgetRowLarge = 24, widgetSideColumn = 140, timeColumn = 44;
inline constexpr double eventBar = 4, eventBarHeight = 12, trendBar = 12;
inline constexpr double trendHeight = 40, gaugeWidget = 32, sparkWidget = 28;
inline constexpr double sparkLabel = 80, widgetDot = 7, widgetPill = 22;
inline constexpr QSizeF shelfThumb{30, 34};
inline constexpr double volumeBar = 5, widgetSpark = 38;
inline constexpr double meterColumn = 30, meterBar = 5, lastPlayedButton = 36;
inline constexpr double dayBar = 8, netTile = 34, netRow = 34;
inline constexpr double netRowLabel = 74, netButton = 26, netCopy = 22;
inline constexpr double netSpark = 40, netColumn = 252, netChipDot = 6;
inline constexpr double netLiveRow = 32, signalBar = 3;
inline constexpr std::array<double, 4> signalBars{4, 7, 9, 12};
inline constexpr double weatherNow = 96, weatherRange = 24, badge = 18;
inline constexpr double heatCell = 10, heatPitch = 12, emptyState = 160;
inline constexpr double hairline = 0.5, scrollFade = 16, scrollKnob = 4;
inline constexpr double stroke = 1;
} // namespace Size

namespace Radius {
inline constexpr double panel = 32, card = 16, row = 12;
inline constexpr double tile = 12, field = 10, heatCell = 2;
inline constexpr double control = 8, badge = 4, artworkS = 9;
inline constexpr double artworkL = 18, keycap = 5, shortcutIcon = 6;
inline constexpr double dock = 22, dockHighlight = 18;

// A quarter of an icon tile's side, to the nearest point (halves away from zero).
inline double iconTile(double side) { return std::round(side * 0.25); }
inline double kindTile(double side) { return std::round(side * 0.28); }
inline double toolTile(double side) { return std::floor(side * 0.28); }
// A radius nested at an inset inside a rounded shape, never below 8.
inline double concentric(double outer, double inset) { return std::max(outer - inset, 8.0); }
} // namespace Radius

} // namespace quendle::DS
