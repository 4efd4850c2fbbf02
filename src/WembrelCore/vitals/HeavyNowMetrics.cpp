#include "WembrelCore/vitals/HeavyNowMetrics.h"

#include <algorithm>

namespace quendle {

namespace HeavyNowMetrics {

double Layout::viewport() const
{
    if (rows <= 0)
        return 0;
    return rowHeight * rows + rowSpacing * (rows - 1);
}

Layout layout(int count, int peak, bool expanded, double budget)
{
    using Pill = AdaptiveFlatLayout::Pill;
    const AdaptiveRequest request(std::min(std::max(count, peak), sampleLimit),
                                  AdaptiveRequest::Toggle::pill(collapsedRows, expanded),
                                  AdaptiveRowMetrics{rowHeight, rowSpacing, 8, 8}, 0, 1, 0);
    const AdaptiveFlatLayout allocated = AdaptiveList::allocate({request}, budget - 32).layouts.first();
    const int shown = allocated.shown;

    // The allocation counts hidden rows against the peak; the pill counts only
    // processes that are heavy now.
    const int heavyNow = std::min(count, sampleLimit);
    Layout out;
    out.rows = shown;
    out.hiddenNow = std::max(heavyNow - shown, 0);
    if (allocated.pill) {
        switch (allocated.pill->kind) {
        case Pill::Kind::more:
            // A pill offering "+0 more" would expand nothing.
            if (out.hiddenNow > 0)
                out.pill = Pill::more(out.hiddenNow);
            break;
        case Pill::Kind::lessCapped:
            out.pill = heavyNow - shown <= 0 ? Pill::less() : Pill::lessCapped(out.hiddenNow);
            break;
        case Pill::Kind::moreCaption:
        case Pill::Kind::less: out.pill = allocated.pill; break;
        }
    }

    const double pillBlock = out.pill ? 30 : 0;
    int fitting = 1;
    for (int places = 5; places >= 2; --places) {
        if (budget >= 32 * places + 32 + pillBlock) {
            fitting = places;
            break;
        }
    }
    out.slotCount = std::max(shown, fitting);
    out.height = rowHeight * out.slotCount + rowSpacing * (out.slotCount - 1) + 8 + 32 + pillBlock;
    out.overflows = out.height > budget;
    out.scrolls = allocated.scrolls && shown < heavyNow;
    return out;
}

} // namespace HeavyNowMetrics

namespace VitalsLayout {

double above(bool compact)
{
    return compact ? 38 : 112;
}

double heavyBudget(double budget, bool compact)
{
    return budget - above(compact);
}

double contentHeight(const HeavyNowMetrics::Layout &heavy, bool compact)
{
    return above(compact) + heavy.height;
}

Layout layout(int count, int peak, bool expanded, double budget)
{
    Layout out;
    out.compact = expanded;
    out.heavy = HeavyNowMetrics::layout(count, peak, expanded, heavyBudget(budget, out.compact));
    out.height = contentHeight(out.heavy, out.compact);
    return out;
}

} // namespace VitalsLayout

} // namespace quendle
