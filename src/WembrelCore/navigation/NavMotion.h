#pragma once

#include "WembrelCore/navigation/NavSpec.h"

#include <QPointF>
#include <QRectF>

#include <optional>
#include <utility>

namespace quendle {

// How one screen looks at a moment of a navigation.
struct NavLook {
    double opacity = 1;
    double offsetX = 0; // positive to the right
    double offsetY = 0; // positive downwards
    double scale = 1;

    static NavLook identity() { return {}; }

    friend bool operator==(const NavLook &, const NavLook &) = default;
};

// Turns the single progress of a navigation (0...1 on a critically damped
// spring) into timing, hand-off, looks, fill and hero flight.
namespace NavMotion {

struct Window {
    double lo = 0;
    double hi = 0;
    friend bool operator==(const Window &, const Window &) = default;
};

inline constexpr double containerDuration = 0.36;
inline constexpr double siblingDuration = 0.34;
inline constexpr double warmUp = 0.034;
inline constexpr double indicatorDuration = 0.24;
inline constexpr double reduceDuration = 0.15;
inline constexpr double handOffHalf = 0.028;
inline constexpr double siblingHandOffHalf = 0.018;
inline constexpr Window siblingHandOff{0.031, 0.067};
inline constexpr double contentRise = 8;
inline constexpr double axisOffset = 24;
inline constexpr double axisDrift = 8;
inline constexpr double fillIn = 0.08;
inline constexpr double revealLead = 0.024;
inline constexpr double siblingRevealLead = 0.008;
inline constexpr double arrivalTime = 0.16;

// The drill hand-off: the half-progress instant of a container move ± handOffHalf.
const Window &drillHandOff();
// The fill layer fades out from the end of the drill hand-off over 0.12 s.
const Window &fillOut();

// Spring position at τ time units.
double progress(double atTime);
// Inverse of `progress` by bisection, in 0...1.5 time units.
double time(double atProgress);
double duration(NavPattern pattern);
double seconds(double progress, NavPattern pattern);
Window handOffWindow(NavPattern pattern);
// 0 while the outgoing screen owns the stage, 1 once the incoming one does.
double handOff(NavPattern pattern, double progress, bool reduceMotion, double shift = 0);
// Ease-out of the incoming screen, from the start of the hand-off over arrivalTime.
double arrival(double progress, NavPattern pattern);

NavLook look(NavPattern pattern, NavRole role, double progress, bool reduceMotion, int direction,
             std::optional<NavRole> revealing);
double fillOpacity(double progress, bool destinationCard, bool page);
QRectF containerRect(const QRectF &from, const QRectF &to, double progress);
double lerp(double a, double b, double t);

struct HeroFrame {
    double scale = 1;
    QPointF offset;
};
// A shared element drawn at `to` that starts at `from`; anchor is a unit point.
HeroFrame hero(const QRectF &from, const QRectF &to, double scale0, const QPointF &anchor, double progress);

} // namespace NavMotion
} // namespace quendle
