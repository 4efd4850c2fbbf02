#include "DesignSystem/surfaces/DSHoverRows.h"

#include <QCursor>
#include <QEvent>
#include <QWidget>

namespace quendle {

std::optional<QString> DSHoverRows::row(QPointF at, const Frames &frames)
{
    for (const auto &[id, frame] : frames) {
        if (frame.contains(at))
            return id;
    }
    return std::nullopt;
}

HoverRowsTracker::HoverRowsTracker(QWidget *list, Binding hovered, Setter setHovered)
    : QObject(list), m_list(list), m_hovered(std::move(hovered)), m_setHovered(std::move(setHovered))
{
    pointerLocation = [this]() -> std::optional<QPointF> {
        if (!m_list)
            return std::nullopt;
        QWidget *window = m_list->window();
        if (!window || !window->isVisible())
            return std::nullopt;
        const QPoint inWindow = window->mapFromGlobal(QCursor::pos());
        if (!QRect(QPoint(0, 0), window->size()).contains(inWindow))
            return std::nullopt;
        return QPointF(m_list->mapFrom(window, inWindow));
    };
    list->installEventFilter(this);
}

void HoverRowsTracker::addRow(const QString &id, QWidget *row)
{
    m_rows.append({id, row});
    row->installEventFilter(this);
    framesChanged();
}

void HoverRowsTracker::removeRow(QWidget *row)
{
    m_rows.removeIf([row](const auto &entry) { return entry.second == row; });
    framesChanged();
}

DSHoverRows::Frames HoverRowsTracker::frames() const
{
    DSHoverRows::Frames result;
    for (const auto &[id, row] : m_rows) {
        if (!row || !m_list || row->isHidden())
            continue;
        const QRectF frame(QPointF(row->mapTo(m_list, QPoint(0, 0))), QSizeF(row->size()));
        const auto same = std::find_if(result.begin(), result.end(), [&](const auto &e) { return e.first == id; });
        if (same != result.end())
            same->second = frame;
        else
            result.append({id, frame});
    }
    return result;
}

void HoverRowsTracker::framesChanged()
{
    const DSHoverRows::Frames now = frames();
    if (now == m_lastFrames)
        return;
    m_lastFrames = now;
    const std::optional<QPointF> pointer = pointerLocation ? pointerLocation() : std::nullopt;
    if (!pointer)
        return;
    const std::optional<QString> under = DSHoverRows::row(*pointer, now);
    if (under != m_hovered())
        m_setHovered(under);
}

bool HoverRowsTracker::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::LayoutRequest:
        framesChanged();
        break;
    case QEvent::Destroy:
        m_rows.removeIf([watched](const auto &entry) { return entry.second == watched || !entry.second; });
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quendle
