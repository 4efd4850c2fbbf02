#include "WembrelCore/home/HomeCanvas.h"

#include <QSet>

#include <algorithm>

namespace quendle::HomeCanvas {

QList<Slot> pack(const QList<WidgetSize> &sizes, int columns)
{
    QList<Slot> out;
    if (sizes.isEmpty())
        return out;
    const int cols = std::max(columns, 1);
    const int wide = cols >= 2 ? 2 : 1;

    QSet<QPair<int, int>> occupied; // (column, row)
    const auto isFree = [&](int column, int row, int w, int h) {
        for (int dy = 0; dy < h; ++dy)
            for (int dx = 0; dx < w; ++dx)
                if (occupied.contains({column + dx, row + dy}))
                    return false;
        return true;
    };

    for (WidgetSize size : sizes) {
        const int w = size == WidgetSize::small ? 1 : wide;
        const int h = size == WidgetSize::large ? 2 : 1;
        for (int row = 0;; ++row) {
            int found = -1;
            for (int column = 0; column <= cols - w; ++column) {
                if (isFree(column, row, w, h)) {
                    found = column;
                    break;
                }
            }
            if (found < 0)
                continue;
            for (int dy = 0; dy < h; ++dy)
                for (int dx = 0; dx < w; ++dx)
                    occupied.insert({found + dx, row + dy});
            out.append({found, row, w, h});
            break;
        }
    }
    return out;
}

int rows(const QList<Slot> &placed)
{
    int out = 0;
    for (const Slot &s : placed)
        out = std::max(out, s.row + s.rows);
    return out;
}

} // namespace quendle::HomeCanvas
