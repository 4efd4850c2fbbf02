#pragma once

#include "Wembrel/window/NotchWindowSystem.h"

#include <QHash>
#include <QWidget>

namespace quendle {

// Records what the notch windows ask of the window system.
class FakeNotchWindowSystem : public NotchWindowSystem {
public:
    bool compositor = true;
    QHash<const QWidget *, QRegion> input;
    QHash<const QWidget *, std::optional<QRegion>> visible;
    QHash<const QWidget *, bool> acceptsFocus;
    QList<const QWidget *> prepared;
    int activations = 0;

    void prepare(QWidget *window) override { prepared.append(window); }
    bool compositing() const override { return compositor; }
    void setInputRegion(QWidget *window, const QRegion &region) override { input[window] = region; }
    void setVisibleRegion(QWidget *window, const std::optional<QRegion> &region) override { visible[window] = region; }
    void setAcceptsFocus(QWidget *window, bool accepts) override { acceptsFocus[window] = accepts; }
    void activate(QWidget *window) override
    {
        acceptsFocus[window] = true;
        ++activations;
    }
};

} // namespace quendle
