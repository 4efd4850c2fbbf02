#include "WembrelCore/panel/ShortcutCardPlacement.h"

#include <algorithm>

namespace quendle {

namespace ShortcutCardPlacement {

Placement place(const ShortcutGuide::Context &context, double anchorMidX, double layerWidth, double layerHeight,
                double notchHeight, const QList<int> &lineCounts)
{
    namespace M = ShortcutCardMetrics;
    Placement p;
    p.top = M::bodyTop(M::anchor(context), notchHeight);
    p.full = M::height(lineCounts);
    p.height = std::min(p.full, std::max(0.0, layerHeight - p.top - 16));
    p.x = std::min(std::max(16.0, layerWidth - 16 - M::width), std::max(anchorMidX - M::arrowInset, 16.0));
    p.arrowX = anchorMidX - p.x;
    if (p.height < p.full)
        p.scrollHeight = std::max(0.0, M::listHeight(lineCounts) - (p.full - p.height));
    return p;
}

double tipX(double arrowX, double arrow, double radius, double minX, double maxX, double height)
{
    const double r = std::min({radius, height * 0.5, (maxX - minX) * 0.5});
    // When the range is empty the upper bound wins.
    return std::min(std::max(arrowX, minX + r + arrow), maxX - r - arrow);
}

bool shows(const std::optional<ShortcutGuide::Context> &card, const ShortcutGuide::Context &current, bool anchored,
           bool expanded)
{
    return card && *card == current && anchored && expanded;
}

bool focusable(const QStringList &entryIDs)
{
    return std::any_of(entryIDs.cbegin(), entryIDs.cend(),
                       [](const QString &id) { return !id.startsWith(QStringLiteral("shortcuts.")); });
}

} // namespace ShortcutCardPlacement

} // namespace quendle
