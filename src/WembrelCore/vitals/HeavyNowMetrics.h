#pragma once

#include "WembrelCore/design/AdaptiveList.h"

#include <optional>

namespace quendle {

// The list of processes that are heavy right now, under the vitals gauges. It
// keeps empty row places up to five while there is room, so its height stays
// steady as processes come and go, and reserves rows for the peak count.
namespace HeavyNowMetrics {

inline constexpr int collapsedRows = 5;
inline constexpr int sampleLimit = 12; // the most rows a list ever has
inline constexpr double rowHeight = 24;
inline constexpr double rowSpacing = 8;
inline constexpr double headerHeight = 16;
inline constexpr double padding = 8;
inline constexpr double height = 192; // with collapsedRows rows
inline constexpr int tokenRows = 3;
inline constexpr double tokenHeight = 128; // with tokenRows rows

struct Layout {
    int rows = 0;  // rows the allocation shows (may exceed the current count)
    int slotCount = 0; // row places reserved, at least `rows` (Qt reserves the word "slots")
    std::optional<AdaptiveFlatLayout::Pill> pill;
    int hiddenNow = 0; // heavy now but not drawn
    double height = 0;
    bool overflows = false;
    bool scrolls = false;

    // Height of the rows area.
    double viewport() const;

    friend bool operator==(const Layout &, const Layout &) = default;
};

Layout layout(int count, int peak, bool expanded, double budget);

} // namespace HeavyNowMetrics

// The Vitals section: gauges on top, the heavy-process list below. Expanding
// the list shrinks the gauges to their compact strip.
namespace VitalsLayout {

inline constexpr double stripHeight = 30;

double above(bool compact);
double heavyBudget(double budget, bool compact);
double contentHeight(const HeavyNowMetrics::Layout &heavy, bool compact);

struct Layout {
    HeavyNowMetrics::Layout heavy;
    bool compact = false;
    double height = 0;

    friend bool operator==(const Layout &, const Layout &) = default;
};

Layout layout(int count, int peak, bool expanded, double budget);

} // namespace VitalsLayout

} // namespace quendle
