#pragma once

#include "WembrelCore/panel/SurfaceSection.h"

#include <QString>

#include <optional>

namespace quendle {

// How tall the open panel may get on a screen.
namespace PanelHeightLimit {
inline constexpr double visibleShare = 0.5;
// Segmented chrome plus 156...264 of content, preferring half the visible
// height, rounded down to a multiple of 4.
double maxHeight(double notchHeight, double visibleHeight);
// Equal fits.
bool scrolls(double chrome, double content, double limit);
} // namespace PanelHeightLimit

// The limit of panels whose content adapts to the room it gets.
namespace AdaptiveHeightLimit {
double maxHeight(double notchHeight, double visibleHeight);
double contentMax(double limit, double notchHeight, bool segmented);
} // namespace AdaptiveHeightLimit

// The vitals section: one chart, a gap, a row of chips.
namespace VitalsMetrics {
inline constexpr double chartHeight = 72;
inline constexpr double sparklineHeight = 36;
inline constexpr double chipsHeight = 24;
inline constexpr double spacing = 8;
} // namespace VitalsMetrics

// Heights of the panel's chrome, sections and detail pages.
namespace SurfaceLayout {

inline constexpr double segmentsHeight = 28;
inline constexpr double vitalsChartsHeight = 104;

double chrome(double notchHeight, bool segmented);
double panelHeight(double notchHeight, double contentHeight, bool segmented, double limit);

double contentHeight(SurfaceSection section);
double sectionHeight(SurfaceSection section, double notchHeight, double limit, double extra);
double sectionHeight(SurfaceSection section, double notchHeight, double limit, double extra,
                     std::optional<double> adaptive);
// The section height without the extra.
double fittedContentHeight(SurfaceSection section, double notchHeight, double limit);

double detailContentHeight(const QString &detailID, int zoneCount);
double fittedDetailHeight(const QString &detailID, double notchHeight, double limit, int zoneCount);
double detailHeight(const QString &detailID, double notchHeight, double limit, int zoneCount,
                    std::optional<double> adaptive);

// The world clock page: up to three clocks per row, at most two rows.
namespace WorldClockMetrics {
inline constexpr double padding = 12;
inline constexpr double header = 28;
inline constexpr double planner = 28;
inline constexpr double card = 92;
inline constexpr double gap = 12;
inline constexpr int perRow = 3;
int rows(int zoneCount);
bool scrolls(int zoneCount);
double contentHeight(int zoneCount);
} // namespace WorldClockMetrics

} // namespace SurfaceLayout
} // namespace quendle
