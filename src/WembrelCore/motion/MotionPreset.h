#pragma once

#include "WembrelCore/foundation/EnumNames.h"
#include "WembrelCore/motion/MotionSpec.h"

namespace quendle {

// The named motions of the notch interface; the raw value is the case name.
enum class MotionPreset {
    hoverIn,
    hoverOut,
    pressDown,
    pressUp,
    open,
    close,
    navigate,
    hero,
    release,
    alert,
    linkedIn,
    linkedOut,
    numeric,
    disclose,
};

template <>
struct EnumNames<MotionPreset> {
    static constexpr std::array<std::pair<MotionPreset, std::string_view>, 14> items{{
        {MotionPreset::hoverIn, "hoverIn"},
        {MotionPreset::hoverOut, "hoverOut"},
        {MotionPreset::pressDown, "pressDown"},
        {MotionPreset::pressUp, "pressUp"},
        {MotionPreset::open, "open"},
        {MotionPreset::close, "close"},
        {MotionPreset::navigate, "navigate"},
        {MotionPreset::hero, "hero"},
        {MotionPreset::release, "release"},
        {MotionPreset::alert, "alert"},
        {MotionPreset::linkedIn, "linkedIn"},
        {MotionPreset::linkedOut, "linkedOut"},
        {MotionPreset::numeric, "numeric"},
        {MotionPreset::disclose, "disclose"},
    }};
};

// True for motions that move or resize content; the others only change looks
// in place (hover, press, linked highlighting, numbers).
bool movesContent(MotionPreset preset);

// The preset's motion. Under reduced motion, content moves become a short
// smooth change and nothing bounces.
MotionSpec spec(MotionPreset preset, bool reduceMotion = false);

} // namespace quendle
