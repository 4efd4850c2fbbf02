#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// On which screen or screens the notch interface lives.
enum class DisplayChoice {
    main,        // the main screen
    builtIn,     // the built-in display
    all,         // every screen
    followMouse, // the screen under the mouse pointer
};

template <>
struct EnumNames<DisplayChoice> {
    static constexpr std::array<std::pair<DisplayChoice, std::string_view>, 4> items{{
        {DisplayChoice::main, "main"},
        {DisplayChoice::builtIn, "builtIn"},
        {DisplayChoice::all, "all"},
        {DisplayChoice::followMouse, "followMouse"},
    }};
};

} // namespace quendle
