#include "WembrelCore/panel/DockLayout.h"

namespace quendle {

namespace {

QSet<Surface> surfacesNamed(const QStringList &names)
{
    QSet<Surface> out;
    for (const QString &name : names) {
        if (auto s = enumFromName<Surface>(name))
            out.insert(*s);
    }
    return out;
}

QStringList rawValues(const QList<Surface> &surfaces)
{
    QStringList out;
    for (Surface s : surfaces)
        out << enumName(s);
    return out;
}

} // namespace

DockLayout::DockLayout(const QStringList &order, const QStringList &hidden, const QStringList &overflow)
{
    m_order << Surface::home;
    for (const QString &name : order) {
        if (auto s = enumFromName<Surface>(name); s && !m_order.contains(*s))
            m_order << *s;
    }
    for (Surface s : enumCases<Surface>()) {
        if (!m_order.contains(s))
            m_order << s;
    }
    m_hidden = surfacesNamed(hidden);
    m_hidden.remove(Surface::home);
    m_overflowSet = surfacesNamed(overflow);
    m_overflowSet.remove(Surface::home);
    m_overflowSet.subtract(m_hidden);
}

QList<Surface> DockLayout::visible() const
{
    QList<Surface> out;
    for (Surface s : m_order) {
        if (!m_hidden.contains(s) && !m_overflowSet.contains(s))
            out << s;
    }
    return out;
}

QList<Surface> DockLayout::overflow() const
{
    QList<Surface> out;
    for (Surface s : m_order) {
        if (m_overflowSet.contains(s))
            out << s;
    }
    return out;
}

DockLayout::Placement DockLayout::placement(Surface surface) const
{
    if (m_hidden.contains(surface))
        return Placement::off;
    if (m_overflowSet.contains(surface))
        return Placement::overflow;
    return Placement::dock;
}

void DockLayout::set(Surface surface, Placement placement)
{
    if (surface == Surface::home)
        return;
    m_hidden.remove(surface);
    m_overflowSet.remove(surface);
    if (placement == Placement::overflow)
        m_overflowSet.insert(surface);
    else if (placement == Placement::off)
        m_hidden.insert(surface);
}

QList<Surface> DockLayout::laneOf(Surface surface) const
{
    return m_overflowSet.contains(surface) ? overflow() : visible();
}

bool DockLayout::canMove(Surface surface, int step) const
{
    if (surface == Surface::home || m_hidden.contains(surface) || (step != 1 && step != -1))
        return false;
    const QList<Surface> lane = laneOf(surface);
    const qsizetype target = lane.indexOf(surface) + step;
    return target >= 0 && target < lane.size() && lane.at(target) != Surface::home;
}

void DockLayout::move(Surface surface, int step)
{
    if (!canMove(surface, step))
        return;
    const QList<Surface> lane = laneOf(surface);
    const Surface neighbour = lane.at(lane.indexOf(surface) + step);
    // Swap only these two; hidden surfaces between them keep their places.
    m_order.swapItemsAt(m_order.indexOf(surface), m_order.indexOf(neighbour));
}

std::optional<Surface> DockLayout::surfaceForShortcut(int number) const
{
    const QList<Surface> all = visible() + overflow();
    if (number < 1 || number > all.size())
        return std::nullopt;
    return all.at(number - 1);
}

int DockLayout::direction(Surface from, Surface to) const
{
    const qsizetype a = m_order.indexOf(from);
    const qsizetype b = m_order.indexOf(to);
    return b > a ? 1 : (b < a ? -1 : 0);
}

QStringList DockLayout::rawOrder() const { return rawValues(m_order); }

QStringList DockLayout::rawHidden() const
{
    QList<Surface> out;
    for (Surface s : m_order) {
        if (m_hidden.contains(s))
            out << s;
    }
    return rawValues(out);
}

QStringList DockLayout::rawOverflow() const { return rawValues(overflow()); }

QString DockMenu::Action::title() const
{
    switch (kind) {
    case Kind::moveLeft:
        return QStringLiteral("Move Left");
    case Kind::moveRight:
        return QStringLiteral("Move Right");
    case Kind::place:
        switch (placement) {
        case DockLayout::Placement::dock:
            return QStringLiteral("Move to Dock");
        case DockLayout::Placement::overflow:
            return QStringLiteral("Move to More");
        case DockLayout::Placement::off:
            return QStringLiteral("Hide from Dock");
        }
        break;
    case Kind::editDock:
        return QStringLiteral("Edit Dock\u2026");
    }
    return {};
}

QList<DockMenu::Action> DockMenu::actions(Surface surface, const DockLayout &layout)
{
    if (surface == Surface::home)
        return {Action::editDock()};
    const bool inOverflow = layout.overflowSet().contains(surface) && !layout.hidden().contains(surface);
    return {
        Action::moveLeft(layout.canMove(surface, -1)),
        Action::moveRight(layout.canMove(surface, 1)),
        Action::place(inOverflow ? DockLayout::Placement::dock : DockLayout::Placement::overflow),
        Action::place(DockLayout::Placement::off),
        Action::editDock(),
    };
}

} // namespace quendle
