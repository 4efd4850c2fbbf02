#include "WembrelCore/audio/HUDBar.h"

#include <cmath>

namespace quendle::HUDBar {

Level::Level(double v, bool m) : value(std::isnan(v) || v <= 0 ? 0 : std::min(v, 1.0)), muted(m) {}

Effect effect(const std::optional<Level> &old, const Level &next, bool reduceMotion)
{
    if (reduceMotion || (old && *old == next))
        return Effect::none;
    if (next.muted)
        return old && old->muted ? Effect::none : Effect::mute;
    return next.value <= 0 || next.value >= 1 ? Effect::edge : Effect::pulse;
}

} // namespace quendle::HUDBar
