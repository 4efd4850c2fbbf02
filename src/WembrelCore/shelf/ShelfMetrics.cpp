#include "WembrelCore/shelf/ShelfMetrics.h"

namespace quendle::ShelfMetrics {

double base(bool cutShown, bool hasItems)
{
    if (!cutShown)
        return slot;
    return hasItems ? strip : dropZoneCompact;
}

Layout layout(int cutCount, bool moving, bool cutShown, bool hasItems, bool expanded, double budget)
{
    Layout out;
    if (!cutShown || (!moving && cutCount <= 0)) {
        out.base = slot;
    } else if (moving) {
        out.base = hasItems ? strip : dropZoneCompact;
        out.cutHeight = hasItems ? 112 + 40 : 112 + 12;
    } else {
        double head = 12;
        if (expanded && cutCount >= 6) {
            out.base = bar;
            out.bar = true;
        } else if (hasItems) {
            out.base = strip;
            head = 40; // strip header and gap
        } else {
            out.base = dropZoneCompact;
        }
        const AdaptiveRequest request(cutCount, AdaptiveRequest::Toggle::pill(5, expanded),
                                      AdaptiveRowMetrics{52, 1, 1, 17}, 0, 1, 0);
        out.cut = AdaptiveList::allocate({request}, budget - out.base - 97 - head).layouts.first();
        out.cutHeight = head + 97 + out.cut.height;
    }
    out.height = out.base + out.cutHeight;
    return out;
}

} // namespace quendle::ShelfMetrics
