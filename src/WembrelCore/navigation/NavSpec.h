#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QString>

#include <optional>

namespace quendle {

struct NavRoute;

// How one panel screen replaces another.
enum class NavPattern {
    container, // the destination grows out of the source element
    push,      // the destination enters along the horizontal axis
    sibling,   // a move between peers (dock surfaces, tabs)
};

template <>
struct EnumNames<NavPattern> {
    static constexpr std::array<std::pair<NavPattern, std::string_view>, 3> items{{
        {NavPattern::container, "container"},
        {NavPattern::push, "push"},
        {NavPattern::sibling, "sibling"},
    }};
};

inline bool drillsIn(NavPattern pattern) { return pattern != NavPattern::sibling; }

// The screen that is left or covered, and the screen that is entered.
enum class NavRole { outer, inner };

// One navigation between panel screens.
struct NavSpec {
    NavPattern pattern = NavPattern::push;
    int direction = 1; // +1: the destination lies after the source; 0 counts as +1
    std::optional<QString> owner;
    std::optional<QString> hero;
    std::optional<QString> title;
    bool destinationCard = true;
    bool reverse = false;
    bool reduce = false;
    QString scope; // "panel" or "inline"

    // With a route, hero, title and card come from the route; without one the
    // card is the argument, or true when absent.
    static NavSpec make(NavPattern pattern, const std::optional<NavRoute> &route, int direction,
                        const std::optional<QString> &owner, bool reverse, std::optional<bool> destinationCard,
                        const QString &scope);

    friend bool operator==(const NavSpec &, const NavSpec &) = default;
};

} // namespace quendle
