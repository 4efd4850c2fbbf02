#pragma once

#include "WembrelCore/foundation/EnumNames.h"
#include "WembrelCore/panel/Surface.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// The user's arrangement of the dock: the order of the surface buttons, which
// are hidden and which live in the overflow ("More") menu. Home always stays
// first and visible.
class DockLayout {
public:
    enum class Placement { dock, overflow, off };

    // Built from the three stored lists of surface raw values; unknown names are skipped.
    explicit DockLayout(const QStringList &order = {}, const QStringList &hidden = {}, const QStringList &overflow = {});

    const QList<Surface> &order() const { return m_order; }
    const QSet<Surface> &hidden() const { return m_hidden; }
    const QSet<Surface> &overflowSet() const { return m_overflowSet; }

    // The dock row: neither hidden nor in the overflow.
    QList<Surface> visible() const;
    // The overflow menu, in dock order.
    QList<Surface> overflow() const;
    bool showsOverflowItem() const { return !m_overflowSet.isEmpty(); }
    // An open menu closes once its last surface has left it.
    bool overflowStaysOpen(bool open) const { return open && showsOverflowItem(); }

    Placement placement(Surface surface) const;
    void set(Surface surface, Placement placement);

    // A step of +1 or -1 within the surface's own lane, never in front of Home.
    bool canMove(Surface surface, int step) const;
    void move(Surface surface, int step);

    // Command-1 to command-9: the dock row followed by the overflow.
    std::optional<Surface> surfaceForShortcut(int number) const;
    // +1 when `to` stands after `from` in the full order, -1 before, 0 same.
    int direction(Surface from, Surface to) const;

    QStringList rawOrder() const;
    QStringList rawHidden() const;
    QStringList rawOverflow() const;

    friend bool operator==(const DockLayout &, const DockLayout &) = default;

private:
    QList<Surface> laneOf(Surface surface) const;

    QList<Surface> m_order;
    QSet<Surface> m_hidden;
    QSet<Surface> m_overflowSet;
};

template <>
struct EnumNames<DockLayout::Placement> {
    using P = DockLayout::Placement;
    static constexpr std::array<std::pair<P, std::string_view>, 3> items{{
        {P::dock, "dock"},
        {P::overflow, "overflow"},
        {P::off, "off"},
    }};
};

// The context menu of a dock button.
namespace DockMenu {

struct Action {
    enum class Kind { moveLeft, moveRight, place, editDock };

    Kind kind = Kind::editDock;
    bool enabled = true; // for the moves
    DockLayout::Placement placement = DockLayout::Placement::dock; // for `place`

    static Action moveLeft(bool enabled) { return {Kind::moveLeft, enabled, DockLayout::Placement::dock}; }
    static Action moveRight(bool enabled) { return {Kind::moveRight, enabled, DockLayout::Placement::dock}; }
    static Action place(DockLayout::Placement placement) { return {Kind::place, true, placement}; }
    static Action editDock() { return {Kind::editDock, true, DockLayout::Placement::dock}; }

    QString title() const;

    friend bool operator==(const Action &, const Action &) = default;
};

QList<Action> actions(Surface surface, const DockLayout &layout);

} // namespace DockMenu
} // namespace quendle
