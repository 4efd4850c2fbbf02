#pragma once

#include "WembrelCore/panel/Surface.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace quendle {

// The last reported state of one scroll area of the panel.
struct PanelScrollGeometry {
    double offset = 0; // 0 at the top
    double visible = 0;
    double content = 0;

    friend bool operator==(const PanelScrollGeometry &, const PanelScrollGeometry &) = default;
};

// Keyboard scrolling of the panel.
namespace PanelScrollKeys {
enum class Key { up, down, pageUp, pageDown, home, end };
inline constexpr double line = 40;
std::optional<Key> key(std::uint16_t keyCode);
// The offset the key scrolls to, kept within the content.
double target(Key key, double offset, double visible, double content);
} // namespace PanelScrollKeys

// Fades at the edges where more than a point of content is hidden.
namespace PanelScrollFade {
struct Edges {
    bool top = false;
    bool bottom = false;
    friend bool operator==(const Edges &, const Edges &) = default;
};
Edges edges(double offset, double visible, double content);
} // namespace PanelScrollFade

// The thin knob the panel draws in place of a scroll bar.
namespace PanelScrollIndicator {
inline constexpr double minLength = 24;
struct Knob {
    double length = 0;
    double position = 0; // distance of the knob's top from the track's top
    friend bool operator==(const Knob &, const Knob &) = default;
};
std::optional<Knob> knob(double offset, double visible, double content);
} // namespace PanelScrollIndicator

// Keys under which each scroll area's geometry is kept.
namespace PanelScrollKey {
QString surface(Surface surface);
QString detail(const QString &detailID);
} // namespace PanelScrollKey

// A horizontal trackpad swipe between the dock's surfaces.
namespace SurfaceSwipe {
inline constexpr double commitDistance = 60;
inline constexpr double flingVelocity = 800;
inline constexpr double rubberBand = 0.3;
// The drag offset after the finger moved by delta.
double step(double offset, double delta, int index, int count);
// The index to land on when the swipe ends, or none to spring back.
std::optional<int> target(double offset, double velocity, double width, int index, int count);
} // namespace SurfaceSwipe

} // namespace quendle
