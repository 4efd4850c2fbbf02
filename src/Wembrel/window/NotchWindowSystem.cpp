#include "Wembrel/window/NotchWindowSystem.h"

#include <QWidget>
#include <QWindow>

namespace quendle {

void QtNotchWindowSystem::prepare(QWidget *window)
{
    window->winId();
}

void QtNotchWindowSystem::setInputRegion(QWidget *, const QRegion &)
{
    // Plain Qt has no input shape apart from the mask; the mask below serves both.
}

void QtNotchWindowSystem::setVisibleRegion(QWidget *window, const std::optional<QRegion> &region)
{
    if (region)
        window->setMask(*region);
    else
        window->clearMask();
}

void QtNotchWindowSystem::setAcceptsFocus(QWidget *window, bool accepts)
{
    if (QWindow *handle = window->windowHandle())
        handle->setFlag(Qt::WindowDoesNotAcceptFocus, !accepts);
}

void QtNotchWindowSystem::activate(QWidget *window)
{
    setAcceptsFocus(window, true);
    window->activateWindow();
}

} // namespace quendle
