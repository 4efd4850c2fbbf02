#pragma once

#include "WembrelCore/design/AdaptiveList.h"

namespace quendle::ShelfMetrics {

inline constexpr double slot = 200;            // section height without a cut group
inline constexpr double dropZoneCompact = 112; // compact drop zone
inline constexpr double strip = 128;           // strip of parked items
inline constexpr double stripHeader = 28;
inline constexpr double stripGap = 12;
inline constexpr double tile = 88;
inline constexpr double bar = 36; // replaces drop zone or strip while a long cut list is expanded

// Height of the drop zone or strip above the cut group.
double base(bool cutShown, bool hasItems);

struct Layout {
    double base = 0;           // drop zone, strip or bar
    AdaptiveFlatLayout cut;    // the list of files cut in the file manager
    double cutHeight = 0;
    double height = 0;         // base + cutHeight
    bool bar = false;          // the bar replaces drop zone and strip

    friend bool operator==(const Layout &, const Layout &) = default;
};

Layout layout(int cutCount, bool moving, bool cutShown, bool hasItems, bool expanded, double budget);

} // namespace quendle::ShelfMetrics
