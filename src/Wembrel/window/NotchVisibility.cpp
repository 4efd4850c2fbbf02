#include "Wembrel/window/NotchVisibility.h"

#include "Wembrel/window/NotchPanel.h"

#include <QApplication>

namespace quendle {

NotchVisibility &NotchVisibility::shared()
{
    static NotchVisibility *instance = new NotchVisibility;
    return *instance;
}

void NotchVisibility::recompute()
{
    bool any = false;
    bool visible = false;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *panel = qobject_cast<NotchPanel *>(window);
        if (!panel)
            continue;
        any = true;
        if (panel->isVisible() && panel->occlusionVisible()) {
            visible = true;
            break;
        }
    }
    setNotchVisible(!any || visible);
}

void NotchVisibility::screensDidSleep()
{
    setScreensAwake(false);
}

void NotchVisibility::screensDidWake()
{
    setScreensAwake(true);
    recompute();
}

void NotchVisibility::setNotchVisible(bool visible)
{
    if (visible == m_notchVisible)
        return;
    m_notchVisible = visible;
    emit notchVisibleChanged(visible);
}

void NotchVisibility::setScreensAwake(bool awake)
{
    if (awake == m_screensAwake)
        return;
    m_screensAwake = awake;
    emit screensAwakeChanged(awake);
}

} // namespace quendle
