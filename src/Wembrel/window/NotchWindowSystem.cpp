#include "Wembrel/window/NotchWindowSystem.h"

#include "Wembrel/platform/linux/X11NotchWindowSystem.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace quendle {

std::unique_ptr<NotchWindowSystem> NotchWindowSystem::create()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto x11 = X11NotchWindowSystem::create())
            return x11;
    }
    return std::make_unique<QtNotchWindowSystem>();
}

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
