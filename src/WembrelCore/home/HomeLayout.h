#pragma once

#include "WembrelCore/home/HomeCanvas.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace quendle {

// The Home panel's height: rows 96 high with 12-point gaps, at most two shown
// without scrolling.
namespace HomeLayout {

inline constexpr double maxContent = 204;

double chrome(double notchHeight);
double maxPanelHeight(double notchHeight);
// 160 for the empty canvas.
double canvasHeight(int rows);
// Half the visible height, at least the one-row panel, at most the two-row panel.
double limit(double notchHeight, double visibleHeight);
double panelHeight(double notchHeight, double content, double limit);
double panelHeightForRows(double notchHeight, int rows, double limit);
bool scrolls(double notchHeight, double content, double limit);
bool scrollsForRows(double notchHeight, int rows, double limit);

} // namespace HomeLayout

// The staggered entrance of the Home widgets when the panel opens.
namespace HomeEntrance {

inline constexpr double step = 0.016;
inline constexpr double cap = 0.08;
inline constexpr double openLeadIn = 0.08;
inline constexpr double window = 0.35;

double delay(int rank, bool reduceMotion);
double duration(bool reduceMotion);
double rise(bool reduceMotion);
double total(int count, bool reduceMotion);
// Each slot's rank in reading order (row, then column).
QList<int> ranks(const QList<HomeCanvas::Slot> &placed);
// Only widgets that appeared within the window after the panel was entered animate.
bool animates(const QDateTime &appearedAt, const std::optional<QDateTime> &enteredAt);

} // namespace HomeEntrance
} // namespace quendle
