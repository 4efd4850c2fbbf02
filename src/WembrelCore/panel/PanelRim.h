#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QString>

#include <optional>

namespace quendle {

// The thin highlight line along the panel's edge: its style, where it starts,
// how wide and how strong it is.
namespace PanelRim {

enum class Style { glass, simulated, off };

inline constexpr Style defaultStyle = Style::simulated;
inline constexpr double maxStart = 184;

// The requested style, except that glass falls back to simulated unless glass
// is available and transparency is not reduced.
Style style(Style requested, bool glassAvailable, bool reduceTransparency);

// Developer override from the value of WEMBREL_RIM: "glass", "static" or
// "simulated", "off"; anything else (or no value) gives none. Case-sensitive.
std::optional<Style> styleFromDebugValue(const std::optional<QString> &value);

// Start of the rim in points from the panel's bottom: half the height, 0...184.
double startDistance(double height);
// The same start as a unit gradient location (1 for an empty panel).
double startLocation(double height);
// Line width in points: whole device pixels, at least one.
double width(double scale, bool increaseContrast);
// Multiplier of the rim's intensity.
double strength(bool increaseContrast);

} // namespace PanelRim

template <>
struct EnumNames<PanelRim::Style> {
    static constexpr std::array<std::pair<PanelRim::Style, std::string_view>, 3> items{{
        {PanelRim::Style::glass, "glass"},
        {PanelRim::Style::simulated, "simulated"},
        {PanelRim::Style::off, "off"},
    }};
};

} // namespace quendle
