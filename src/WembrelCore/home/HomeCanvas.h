#pragma once

#include "WembrelCore/home/WidgetSize.h"

#include <QList>

namespace quendle::HomeCanvas {

// The cell block of one placed widget.
struct Slot {
    int column = 0;
    int row = 0;
    int columns = 0;
    int rows = 0;

    friend bool operator==(const Slot &, const Slot &) = default;
};

// First-fit packing of widgets, in the user's order, onto a grid of `columns`
// (at least one): a widget never moves an earlier one, a later small widget
// may fill a hole, and the grid grows downward.
QList<Slot> pack(const QList<WidgetSize> &sizes, int columns);

// The number of rows the placed widgets occupy (0 for none).
int rows(const QList<Slot> &placed);

} // namespace quendle::HomeCanvas
