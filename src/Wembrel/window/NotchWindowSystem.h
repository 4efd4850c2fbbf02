#pragma once

#include <QRegion>

#include <functional>
#include <optional>

class QWidget;

namespace quendle {

// What the notch window asks of the window system beyond plain Qt: a window on
// every workspace above the others, clicks outside the notch passing through,
// and nothing drawn (or shadowed by a compositor) outside what the notch draws.
class NotchWindowSystem {
public:
    virtual ~NotchWindowSystem() = default;

    // Before the window is first shown.
    virtual void prepare(QWidget *window) = 0;
    // Whether translucent windows are blended with what lies below.
    virtual bool compositing() const = 0;
    // Only the region takes the pointer; elsewhere it reaches the windows below.
    virtual void setInputRegion(QWidget *window, const QRegion &region) = 0;
    // Shapes the window to the region; none shows the whole window.
    virtual void setVisibleRegion(QWidget *window, const std::optional<QRegion> &region) = 0;
    // The window takes keyboard focus only while the user works in the panel.
    virtual void setAcceptsFocus(QWidget *window, bool accepts) = 0;
    virtual void activate(QWidget *window) = 0;

    // Told when a window becomes fully covered or visible again.
    std::function<void(QWidget *window, bool visible)> onVisibilityChanged;
};

// Plain Qt: shapes through widget masks, input only where the platform honours
// masks. Used off X11 (offscreen rendering, other platforms).
class QtNotchWindowSystem : public NotchWindowSystem {
public:
    void prepare(QWidget *window) override;
    bool compositing() const override { return false; }
    void setInputRegion(QWidget *window, const QRegion &region) override;
    void setVisibleRegion(QWidget *window, const std::optional<QRegion> &region) override;
    void setAcceptsFocus(QWidget *window, bool accepts) override;
    void activate(QWidget *window) override;
};

} // namespace quendle
