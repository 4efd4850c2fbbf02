#include "WembrelCore/home/HomeRowReveal.h"

#include <algorithm>
#include <cmath>

namespace quendle {

namespace {

constexpr double rowPitch = 108; // a 96 row and a 12 gap
constexpr double rowHeight = 96;

} // namespace

bool HomeRowReveal::isShown(int row) const { return row == 0 || row == 1 || m_all || m_revealed.contains(row); }

bool HomeRowReveal::animates(int row) const
{
    return !m_all && m_revealed.contains(row) && !m_instant.contains(row);
}

HomeRowReveal::Visibility HomeRowReveal::visibility(int row, bool editing, bool assistive) const
{
    if (editing || assistive)
        return {true, false};
    return {isShown(row), animates(row)};
}

bool HomeRowReveal::update(double offset, double visible, int rows, double velocity)
{
    if (rows < 3 || m_all)
        return false;
    bool changed = false;
    for (int i = 2; i < rows; ++i) {
        if (m_revealed.contains(i))
            continue;
        const double top = i * rowPitch;
        if (offset + visible - enterSlack > top) {
            m_revealed.insert(i);
            // Already scrolled past, or scrolling fast: no animation to watch.
            if (offset >= top + rowHeight || std::abs(velocity) > fastVelocity)
                m_instant.insert(i);
            changed = true;
        }
    }
    return changed;
}

PanelScrollGeometry HomeRowReveal::canvasGeometry(const PanelScrollGeometry &geometry, double bleed)
{
    PanelScrollGeometry out = geometry;
    out.offset -= bleed;
    return out;
}

double HomeRowReveal::delay(int column, bool reduceMotion)
{
    if (reduceMotion || column <= 0)
        return 0;
    return std::min(std::round(column * 0.016 * 1000) / 1000, rowBudget / 5);
}

} // namespace quendle
