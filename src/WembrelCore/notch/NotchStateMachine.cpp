#include "WembrelCore/notch/NotchStateMachine.h"

namespace quendle {

QString NotchEvent::text() const
{
    const QString name = enumName(kind);
    const QString value = flag ? QStringLiteral("true") : QStringLiteral("false");
    switch (kind) {
    case Kind::activityChanged:
        return name + QStringLiteral("(hasActivity: ") + value + QLatin1Char(')');
    case Kind::alertChanged:
        return name + QStringLiteral("(showing: ") + value + QLatin1Char(')');
    case Kind::pin:
        return name + QLatin1Char('(') + value + QLatin1Char(')');
    default:
        return name;
    }
}

QList<NotchEffect> NotchStateMachine::handle(const NotchEvent &event)
{
    using K = NotchEvent::Kind;
    const bool expanded = m_presentation == NotchPresentation::expanded;
    QList<NotchEffect> effects;

    switch (event.kind) {
    case K::activityChanged:
        m_hasActivity = event.flag;
        if (!expanded)
            m_presentation = resting();
        break;
    case K::pin:
        if (event.flag) {
            m_pinned = true;
            if (m_collapsePending) {
                m_collapsePending = false;
                effects << NotchEffect::cancelCollapseTimer;
            }
        } else {
            m_pinned = false;
            if (!m_hovering && expanded) {
                m_collapsePending = true;
                effects << NotchEffect::startCollapseTimer;
            }
        }
        break;
    case K::alertChanged:
        m_alertShowing = event.flag;
        // An alert card blocks hover-opening.
        if (event.flag && m_dwellPending) {
            m_dwellPending = false;
            effects << NotchEffect::cancelDwellTimer;
        }
        break;
    case K::hoverEnter:
        m_hovering = true;
        if (m_collapsePending) {
            m_collapsePending = false;
            effects << NotchEffect::cancelCollapseTimer;
        }
        if (!expanded && m_openOnHover && !m_alertShowing) {
            m_dwellPending = true;
            effects << NotchEffect::startDwellTimer;
        }
        break;
    case K::hoverExit:
        m_hovering = false;
        if (m_dwellPending) {
            m_dwellPending = false;
            effects << NotchEffect::cancelDwellTimer;
        }
        if (expanded && !m_pinned) {
            m_collapsePending = true;
            effects << NotchEffect::startCollapseTimer;
        }
        break;
    case K::dwellElapsed:
        if (m_dwellPending && m_hovering) {
            m_dwellPending = false;
            m_presentation = NotchPresentation::expanded;
        }
        break;
    case K::collapseElapsed: {
        const bool wasPending = m_collapsePending;
        m_collapsePending = false;
        if (wasPending && !m_hovering && !m_dragging && !m_pinned)
            m_presentation = resting();
        break;
    }
    case K::click:
        m_presentation = expanded ? resting() : NotchPresentation::expanded;
        break;
    case K::escape:
        m_presentation = resting();
        break;
    case K::dragEnter:
        m_dragging = true;
        m_presentation = NotchPresentation::expanded;
        break;
    case K::dragExit:
        m_dragging = false;
        if (!m_hovering && expanded) {
            m_collapsePending = true;
            effects << NotchEffect::startCollapseTimer;
        }
        break;
    }
    return effects;
}

} // namespace quendle
