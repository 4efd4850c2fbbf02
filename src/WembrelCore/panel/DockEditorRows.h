#pragma once

#include "WembrelCore/home/HomeCanvas.h"
#include "WembrelCore/panel/DockLayout.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// The dock editor page: one row per surface in the full order, with its move
// buttons, placement menu and focus stop.
namespace DockEditorRows {

struct Row {
    Surface surface = Surface::home;
    QString symbol;
    QString title;
    bool fixed = false; // Home: "Always shown", no controls
    bool canMoveUp = false;
    bool canMoveDown = false;
    QString upHelp;
    QString downHelp;
    DockLayout::Placement placement = DockLayout::Placement::dock;
    QString placementTitle;
    QString menuName; // accessibility label of the placement menu
    QString focusID;
    HomeCanvas::Slot slot;
    friend bool operator==(const Row &, const Row &) = default;
};

inline const QString title = QStringLiteral("Surfaces");
inline const QString caption = QStringLiteral("Home is always first · off surfaces stay in the command palette");
inline const QString resetTitle = QStringLiteral("Reset to Default");
inline const QString fixedNote = QStringLiteral("Always shown");

QList<Row> rows(const DockLayout &layout);
// "In the Dock", "In More", "Off".
QString placementTitle(DockLayout::Placement placement);
// The full order after swapping the row at `index` with its neighbour `step`
// (-1 up, +1 down) as raw names; none when Home's place or the edge is in the way.
std::optional<QStringList> movedOrder(const DockLayout &layout, int index, int step);
// The next placement in dock, overflow, off order (wrapping); none for Home.
std::optional<DockLayout::Placement> cycled(const DockLayout &layout, Surface surface);

} // namespace DockEditorRows

} // namespace quendle
