#pragma once

#include "Wembrel/window/NotchScreens.h"

namespace quendle {

// Screens and a pointer that tests arrange by hand.
class FakeNotchScreens : public NotchScreens {
public:
    QList<NotchScreenFacts> list;
    QPoint pointerAt{-1000, -1000};

    QList<NotchScreenFacts> screens() const override { return list; }
    double primaryHeight() const override { return list.isEmpty() ? 0 : list.first().geometry.height(); }
    QPoint pointer() const override { return pointerAt; }

    static NotchScreenFacts screen(const QString &name, QRect geometry, int panelHeight = 0)
    {
        NotchScreenFacts f;
        f.name = name;
        f.geometry = geometry;
        f.availableGeometry = geometry.adjusted(0, panelHeight, 0, 0);
        return f;
    }
    void setScreens(const QList<NotchScreenFacts> &screens)
    {
        list = screens;
        emit screensChanged();
    }
};

} // namespace quendle
