#include "WembrelCore/panel/AdaptiveSectionLayout.h"

#include <algorithm>

namespace quendle {

namespace RuntimeAdaptive {

double Layout::height() const
{
    switch (kind) {
    case Kind::list: return list.height;
    case Kind::problems:
    case Kind::ports: return flat.height;
    case Kind::off: return offHeight;
    }
    return offHeight;
}

bool operator==(const Layout &a, const Layout &b)
{
    if (a.kind != b.kind)
        return false;
    switch (a.kind) {
    case Layout::Kind::list: return a.list == b.list;
    case Layout::Kind::problems:
    case Layout::Kind::ports: return a.flat == b.flat;
    case Layout::Kind::off: return true;
    }
    return true;
}

Layout layout(const Inputs &in)
{
    Layout out;
    const double budget = std::max(0.0, in.budget);
    if (!in.devOn && !in.dockerOn) {
        out.kind = Layout::Kind::off;
    } else if (in.portsScreen) {
        out.kind = Layout::Kind::ports;
        out.flat = RuntimeMetrics::ports(in.otherPorts + in.tunnels, budget);
    } else if (in.problemsFilter) {
        out.kind = Layout::Kind::problems;
        out.flat = RuntimeMetrics::problems(in.problems, budget);
    } else {
        out.kind = Layout::Kind::list;
        const double footer =
            in.containersFilter && in.dockerRunning && !in.groupSizes.isEmpty() ? containersFooter : 0;
        out.list = RuntimeMetrics::list(in.groupSizes, in.devServersOpen, budget, footer);
    }
    return out;
}

double sectionBudget(double adaptiveLimit, double notchHeight)
{
    return std::max(0.0, adaptiveLimit - (notchHeight + 32 + 40));
}

double detailBudget(double adaptiveLimit, double notchHeight)
{
    return std::max(0.0, adaptiveLimit - (notchHeight + 32));
}

double mediaDetailHeight(MediaSize size)
{
    switch (size) {
    case MediaSize::compact: return 76;
    case MediaSize::regular: return 200;
    case MediaSize::full: return 350;
    }
    return 200;
}

} // namespace RuntimeAdaptive

} // namespace quendle
