#pragma once

#include <optional>

namespace quendle::HUDBar {

// A level the HUD bar shows: a value held to 0...1 and whether it is muted.
struct Level {
    double value = 0;
    bool muted = false;

    Level() = default;
    Level(double value, bool muted);

    friend bool operator==(const Level &, const Level &) = default;
};

// The one-shot feedback of a level change.
enum class Effect { none, pulse, edge, mute };

// Which feedback a change from `old` (none before the first level) to `next` plays.
Effect effect(const std::optional<Level> &old, const Level &next, bool reduceMotion);

} // namespace quendle::HUDBar
