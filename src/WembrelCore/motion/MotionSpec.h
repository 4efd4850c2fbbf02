#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QString>

namespace quendle {

// The plain description of one animation: a spring family, its duration and an
// extra bounce. The design system builds the actual animation from it.
struct MotionSpec {
    enum class Curve { spring, smooth, snappy, bouncy };

    Curve curve = Curve::smooth;
    double duration = 0; // seconds
    double bounce = 0;   // 0 = none

    // "spring(0.32, bounce 0.1)": numbers in their shortest exact form,
    // always with a fractional part.
    QString description() const;

    friend bool operator==(const MotionSpec &, const MotionSpec &) = default;
};

template <>
struct EnumNames<MotionSpec::Curve> {
    static constexpr std::array<std::pair<MotionSpec::Curve, std::string_view>, 4> items{{
        {MotionSpec::Curve::spring, "spring"},
        {MotionSpec::Curve::smooth, "smooth"},
        {MotionSpec::Curve::snappy, "snappy"},
        {MotionSpec::Curve::bouncy, "bouncy"},
    }};
};

} // namespace quendle
