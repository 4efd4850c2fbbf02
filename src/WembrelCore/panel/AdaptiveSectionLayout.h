#pragma once

#include "WembrelCore/home/MediaSize.h"
#include "WembrelCore/runtime/RuntimeMetrics.h"

#include <QList>

namespace quendle {

// How the Dev surface's runtime section presents itself for a height budget, and
// the budgets and fixed heights the adaptive measurers share.
namespace RuntimeAdaptive {

struct Layout {
    enum class Kind { list, problems, ports, off };
    Kind kind = Kind::off;
    RuntimeMetrics::ListLayout list;  // for `list`
    RuntimeMetrics::FlatLayout flat;  // for `problems` and `ports`

    // The section's height: the chosen layout's, 160 when off.
    double height() const;
    // Equal kinds compare their own payload only.
    friend bool operator==(const Layout &a, const Layout &b);
};

struct Inputs {
    bool devOn = false;
    bool dockerOn = false;
    bool dockerRunning = false;
    bool portsScreen = false;     // the Dev Servers module shows its ports screen
    bool problemsFilter = false;  // its filter is `problems`
    bool containersFilter = false; // its filter is `containers`
    QList<int> groupSizes;        // items per group, in group order
    int problems = 0;
    int otherPorts = 0;
    int tunnels = 0;
    bool devServersOpen = false; // the disclosure has `devServers` open
    double budget = 0;
};

inline constexpr double offHeight = 160;
inline constexpr double containersFooter = 36;

Layout layout(const Inputs &inputs);

// Budgets of the measurers, floored at 0: sections lose the notch, 32 and the
// 40-point header; detail pages the notch and 32.
double sectionBudget(double adaptiveLimit, double notchHeight);
double detailBudget(double adaptiveLimit, double notchHeight);

// The media page's height for the media size setting.
double mediaDetailHeight(MediaSize size);

} // namespace RuntimeAdaptive

} // namespace quendle
