#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QString>

namespace quendle {

// How the notch and its panel are drawn: a black shape continuing the
// hardware notch, or a glass material. Stored in "notch.theme".
enum class NotchTheme { black, glass };

// The variant of the glass material. Stored in "notch.glass".
enum class NotchGlass { tinted, clear };

template <>
struct EnumNames<NotchTheme> {
    static constexpr std::array<std::pair<NotchTheme, std::string_view>, 2> items{{
        {NotchTheme::black, "black"},
        {NotchTheme::glass, "glass"},
    }};
};

template <>
struct EnumNames<NotchGlass> {
    static constexpr std::array<std::pair<NotchGlass, std::string_view>, 2> items{{
        {NotchGlass::tinted, "tinted"},
        {NotchGlass::clear, "clear"},
    }};
};

inline QString title(NotchTheme theme)
{
    return theme == NotchTheme::glass ? QStringLiteral("Liquid Glass") : QStringLiteral("Black");
}

inline QString title(NotchGlass glass)
{
    return glass == NotchGlass::clear ? QStringLiteral("Clear") : QStringLiteral("Tinted");
}

} // namespace quendle
