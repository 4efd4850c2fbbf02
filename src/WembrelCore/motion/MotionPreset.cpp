#include "WembrelCore/motion/MotionPreset.h"

namespace quendle {

namespace {

struct Row {
    MotionSpec spec;
    bool movesContent;
};

Row row(MotionPreset preset)
{
    using C = MotionSpec::Curve;
    switch (preset) {
    case MotionPreset::hoverIn: return {{C::smooth, 0.15, 0}, false};
    case MotionPreset::hoverOut: return {{C::smooth, 0.25, 0}, false};
    case MotionPreset::pressDown: return {{C::snappy, 0.12, 0}, false};
    case MotionPreset::pressUp: return {{C::snappy, 0.3, 0}, false};
    case MotionPreset::open: return {{C::spring, 0.32, 0.1}, true};
    case MotionPreset::close: return {{C::smooth, 0.24, 0}, true};
    case MotionPreset::navigate: return {{C::snappy, 0.4, 0.08}, true};
    case MotionPreset::hero: return {{C::smooth, 0.45, 0}, true};
    case MotionPreset::release: return {{C::spring, 0.35, 0.12}, true};
    case MotionPreset::alert: return {{C::bouncy, 0.5, 0.2}, true};
    case MotionPreset::linkedIn: return {{C::smooth, 0.16, 0}, false};
    case MotionPreset::linkedOut: return {{C::smooth, 0.24, 0}, false};
    case MotionPreset::numeric: return {{C::snappy, 0.3, 0}, false};
    case MotionPreset::disclose: return {{C::smooth, 0.35, 0}, true};
    }
    return {{C::smooth, 0.15, 0}, false};
}

} // namespace

bool movesContent(MotionPreset preset)
{
    return row(preset).movesContent;
}

MotionSpec spec(MotionPreset preset, bool reduceMotion)
{
    const Row r = row(preset);
    if (!reduceMotion)
        return r.spec;
    if (r.movesContent)
        return {MotionSpec::Curve::smooth, 0.15, 0};
    return {r.spec.curve, r.spec.duration, 0};
}

} // namespace quendle
