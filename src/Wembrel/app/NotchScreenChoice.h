#pragma once

#include "WembrelCore/settings/DisplayChoice.h"

#include <QList>

#include <optional>

namespace quendle {

// Which screen gets the notch window: at most one. Screens are given in the
// system's order with whether each has a notch (a camera housing) and which is
// the main one.
namespace NotchScreenChoice {

struct Screen {
    bool hasNotch = false;
    bool isMain = false;
};

// The index of the screen that gets the notch window, or none.
std::optional<qsizetype> choose(const QList<Screen> &screens, DisplayChoice display, bool islandOnExternal);

} // namespace NotchScreenChoice

} // namespace quendle
