#include "Wembrel/window/NotchPanel.h"

#include <QEvent>

namespace quendle {

NotchPanel::NotchPanel(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
                          | Qt::NoDropShadowWindowHint)
{
    setObjectName(QStringLiteral("NotchPanel"));
    setWindowTitle(QStringLiteral("Quendle notch"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setAttribute(Qt::WA_QuitOnClose, false);
    setMouseTracking(true);
}

bool NotchPanel::event(QEvent *event)
{
    // Qt paints and flushes the whole window while handling its update request.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::UpdateRequest)
        emit frameFlushed();
    return handled;
}

void NotchPanel::setOcclusionVisible(bool visible)
{
    if (m_occlusionVisible == visible)
        return;
    m_occlusionVisible = visible;
    emit occlusionChanged();
}

} // namespace quendle
