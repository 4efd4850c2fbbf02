#include "WembrelCore/panel/DockEditorRows.h"

namespace quendle {

namespace DockEditorRows {

QString placementTitle(DockLayout::Placement placement)
{
    switch (placement) {
    case DockLayout::Placement::dock: return QStringLiteral("In the Dock");
    case DockLayout::Placement::overflow: return QStringLiteral("In More");
    case DockLayout::Placement::off: return QStringLiteral("Off");
    }
    return {};
}

QList<Row> rows(const DockLayout &layout)
{
    QList<Row> out;
    const QList<Surface> &order = layout.order();
    for (int i = 0; i < order.size(); ++i) {
        const Surface s = order.at(i);
        Row row;
        row.surface = s;
        row.symbol = symbol(s);
        row.title = quendle::title(s);
        row.fixed = s == Surface::home;
        row.canMoveUp = !row.fixed && i >= 2;
        row.canMoveDown = !row.fixed && i < order.size() - 1;
        row.upHelp = QStringLiteral("Move ") + row.title + QStringLiteral(" up");
        row.downHelp = QStringLiteral("Move ") + row.title + QStringLiteral(" down");
        row.placement = layout.placement(s);
        row.placementTitle = placementTitle(row.placement);
        row.menuName = row.title + QStringLiteral(" placement");
        row.focusID = QStringLiteral("dockEditor.") + enumName(s);
        row.slot = HomeCanvas::Slot{0, i, 1, 1};
        out.append(row);
    }
    return out;
}

std::optional<QStringList> movedOrder(const DockLayout &layout, int index, int step)
{
    QList<Surface> order = layout.order();
    const int target = index + step;
    if (index < 1 || index >= order.size() || target < 1 || target >= order.size() || (step != 1 && step != -1))
        return std::nullopt;
    order.swapItemsAt(index, target);
    QStringList raw;
    for (const Surface s : order)
        raw << enumName(s);
    return raw;
}

std::optional<DockLayout::Placement> cycled(const DockLayout &layout, Surface surface)
{
    if (surface == Surface::home)
        return std::nullopt;
    switch (layout.placement(surface)) {
    case DockLayout::Placement::dock: return DockLayout::Placement::overflow;
    case DockLayout::Placement::overflow: return DockLayout::Placement::off;
    case DockLayout::Placement::off: return DockLayout::Placement::dock;
    }
    return std::nullopt;
}

} // namespace DockEditorRows

} // namespace quendle
