#include "WembrelCore/home/HomeLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quendle {

namespace {

double floorTo4(double x) { return std::floor(x / 4) * 4; }
double ceilTo4(double x) { return std::ceil(x / 4) * 4; }
double wholeMilliseconds(double seconds) { return std::round(seconds * 1000) / 1000; }

} // namespace

namespace HomeLayout {

double chrome(double notchHeight) { return notchHeight + 8 + 48 + 12 + 16; }

double maxPanelHeight(double notchHeight) { return chrome(notchHeight) + maxContent; }

double canvasHeight(int rows)
{
    if (rows <= 0)
        return 160;
    return 96.0 * rows + 12.0 * (rows - 1);
}

double limit(double notchHeight, double visibleHeight)
{
    return std::min(ceilTo4(notchHeight + 288),
                    std::max(floorTo4(notchHeight + 228), floorTo4(visibleHeight / 2)));
}

double panelHeight(double notchHeight, double content, double limitHeight)
{
    return std::min(limitHeight, chrome(notchHeight) + std::min(content, maxContent));
}

double panelHeightForRows(double notchHeight, int rows, double limitHeight)
{
    return panelHeight(notchHeight, canvasHeight(rows), limitHeight);
}

bool scrolls(double notchHeight, double content, double limitHeight)
{
    return chrome(notchHeight) + content > panelHeight(notchHeight, content, limitHeight);
}

bool scrollsForRows(double notchHeight, int rows, double limitHeight)
{
    return scrolls(notchHeight, canvasHeight(rows), limitHeight);
}

} // namespace HomeLayout

namespace HomeEntrance {

double delay(int rank, bool reduceMotion)
{
    if (rank <= 0 || reduceMotion)
        return 0;
    return std::min(wholeMilliseconds(rank * step), cap);
}

double duration(bool reduceMotion) { return reduceMotion ? 0.15 : 0.16; }

double rise(bool reduceMotion) { return reduceMotion ? 0 : 4; }

double total(int count, bool reduceMotion)
{
    if (count <= 1)
        return duration(reduceMotion);
    if (reduceMotion)
        return 0.15;
    return 0.16 + delay(count - 1, false);
}

QList<int> ranks(const QList<HomeCanvas::Slot> &placed)
{
    QList<int> indexes(placed.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    std::stable_sort(indexes.begin(), indexes.end(), [&placed](int a, int b) {
        if (placed[a].row != placed[b].row)
            return placed[a].row < placed[b].row;
        return placed[a].column < placed[b].column;
    });
    QList<int> out(placed.size());
    for (int k = 0; k < indexes.size(); ++k)
        out[indexes[k]] = k;
    return out;
}

bool animates(const QDateTime &appearedAt, const std::optional<QDateTime> &enteredAt)
{
    if (!enteredAt)
        return false;
    const double since = double(enteredAt->msecsTo(appearedAt)) / 1000.0;
    return since >= 0 && since <= window;
}

} // namespace HomeEntrance
} // namespace quendle
