#include "WembrelCore/design/DSMetrics.h"

#include <algorithm>
#include <cmath>

namespace quendle::DSMetrics {

double panelWidth(int columns)
{
    const int n = std::max(columns, 1);
    return homeCell.width() * n + gutter * (n - 1) + 2 * margin;
}

double concentric(double outer, double inset)
{
    return std::max(outer - inset, radiusFloor);
}

double snap(double value)
{
    return std::round(value * 2) / 2;
}

double evenWidth(double width)
{
    const double whole = std::ceil(width);
    return std::fmod(whole, 2) != 0 ? whole + 1 : whole;
}

} // namespace quendle::DSMetrics
