#include "DesignSystem/controls/Overhang.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

namespace quendle {

Overhang::Overhang(QWidget *host, const QRectF &rect, Painter painter)
    : QWidget(host->parentWidget() ? host->parentWidget() : host), m_host(host), m_rect(rect),
      m_painter(std::move(painter))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    host->installEventFilter(this);
    follow();
}

void Overhang::follow()
{
    if (parentWidget() != m_host->parentWidget() && m_host->parentWidget())
        setParent(m_host->parentWidget());
    const QPointF origin = parentWidget() == m_host ? QPointF() : QPointF(m_host->pos());
    const QRectF r = m_rect.translated(origin);
    setGeometry(QRect(QPoint(int(std::floor(r.left())), int(std::floor(r.top()))),
                      QPoint(int(std::ceil(r.right())) - 1, int(std::ceil(r.bottom())) - 1)));
    setVisible(m_host->isVisible() || !m_host->testAttribute(Qt::WA_WState_Hidden));
    raise();
    update();
}

bool Overhang::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
            follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Overhang::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF origin = parentWidget() == m_host ? QPointF() : QPointF(m_host->pos());
    const QRectF local = m_rect.translated(origin).translated(-QPointF(pos()));
    m_painter(p, local);
}

} // namespace quendle
