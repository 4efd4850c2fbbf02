#include "DesignSystem/hovercards/HoverCardTrigger.h"

#include <QEvent>
#include <QWidget>

#include "DesignSystem/controls/HoverCardCenter.h"

namespace quendle {

HoverAnchorPublisher::HoverAnchorPublisher(QWidget *view, const QString &id, HoverCardCenter *center)
    : QObject(view), m_view(view), m_id(id), m_center(center)
{
    center->attachView(id, view);
    connect(center, &HoverCardCenter::shownIDChanged, this, &HoverAnchorPublisher::update);
    update();
}

void HoverAnchorPublisher::update()
{
    if (!m_center)
        return;
    // Only the view whose card is visible reports its bounds.
    if (m_center->shownID() == m_id)
        m_center->publishAnchor(m_id, m_view);
    else
        m_center->withdrawAnchor(m_id, m_view);
}

HoverCardTrigger::HoverCardTrigger(QWidget *view, const QString &id, std::function<HoverCardContent()> content,
                                   HoverCardCenter *center)
    : QObject(view), m_view(view), m_id(id), m_content(std::move(content)), m_center(center)
{
    new HoverAnchorPublisher(view, id, center);
    view->installEventFilter(this);
    // A screen reader hears the card's text, since the drawn card is hidden from it.
    view->setAccessibleDescription(m_content().accessibilityText());
}

bool HoverCardTrigger::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && m_center) {
        switch (event->type()) {
        case QEvent::Enter: {
            const HoverCardContent content = m_content();
            m_view->setAccessibleDescription(content.accessibilityText());
            m_center->enter(m_id, content);
            break;
        }
        case QEvent::Leave:
            m_center->leave(m_id);
            break;
        case QEvent::Hide:
            // A hidden view gets no leave event; the pointer is no longer on it.
            m_center->leave(m_id);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

HoverCardTrigger *hoverCard(QWidget *view, const QString &id, std::function<HoverCardContent()> content,
                            HoverCardCenter *center)
{
    return new HoverCardTrigger(view, id, std::move(content), center ? center : &HoverCardCenter::shared());
}

HoverAnchorPublisher *hoverCardAnchor(QWidget *view, const QString &id, HoverCardCenter *center)
{
    return new HoverAnchorPublisher(view, id, center ? center : &HoverCardCenter::shared());
}

} // namespace quendle
