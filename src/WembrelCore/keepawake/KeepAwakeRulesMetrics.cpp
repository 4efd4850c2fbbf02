#include "WembrelCore/keepawake/KeepAwakeRulesMetrics.h"

#include <algorithm>

namespace quendle::KeepAwakeRulesMetrics {

double appsRow(const AdaptiveChipLayout &layout)
{
    return std::max(layout.height + 32 + 8, twoLineRow);
}

Layout layout(const QList<double> &widths, std::optional<double> addChip, bool expanded, double budget)
{
    Layout out;
    out.chips = AdaptiveChips::layout(widths, addChip, chipWidth, chips, 1, expanded, budget - fixed - 24 - 16);
    out.height = appsRow(out.chips) + fixed;
    return out;
}

} // namespace quendle::KeepAwakeRulesMetrics
