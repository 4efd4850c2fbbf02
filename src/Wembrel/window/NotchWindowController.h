#pragma once

#include "WembrelCore/notch/NotchGeometry.h"
#include "WembrelCore/panel/PanelScroll.h"
#include "Wembrel/window/NotchRootView.h"
#include "Wembrel/window/NotchScreens.h"

#include <QObject>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace quendle {

class LinkedHoverCenter;
class NotchModel;
class NotchPanel;
class NotchWindowSystem;

// Owns the notch window of one screen: measures the screen, sizes and places
// the window once at its largest, shapes it so only the notch takes the pointer,
// follows the pointer (through the window's pointer events, looking it up only
// while it keeps the panel open from outside the window) and feeds the shared model with hovers, clicks, drags, keys and
// swipes.
class NotchWindowController : public QObject {
    Q_OBJECT
public:
    enum class SwipeAxis { horizontal, vertical };

    NotchWindowController(const NotchScreenFacts &screen, NotchScreens &screens, NotchWindowSystem &system,
                          NotchModel &model, NotchRootView::Parts parts, QObject *parent = nullptr);
    ~NotchWindowController() override;

    const NotchScreenFacts &screen() const { return m_screen; }
    NotchPanel *panel() const { return m_panel; }
    NotchRootView *rootView() const { return m_root; }
    // This screen's notch, in the rules' coordinates.
    const NotchMetrics &metrics() const { return m_metrics; }
    // The window frame in the rules' coordinates and in Qt's.
    QRectF windowFrame() const { return m_frame; }
    QRect qtFrame() const;
    bool inside() const { return m_inside; }
    bool takesMouse() const { return m_takesMouse; }
    bool isPolling() const { return m_polling; }

    // The window where the user works shows the panel and cards; the others rest.
    void setActive(bool active);
    bool isActive() const { return m_active; }

    void updatePointer(bool notify);
    bool hitTest(const QPointF &point) const;
    void toggleKeyboard();
    void tearDown();

    void handleMouse(QEvent *event);
    bool handleKey(QKeyEvent *event);
    bool handleScroll(QWheelEvent *event);
    // A scroll view under the point scrolls sideways (its content is wider).
    bool scrollsHorizontally(const QPoint &globalPos) const;

    // Points per second of a scrub whose last step of dx points came at lastTime;
    // the interval counts at least 1/120 s.
    static double scrubVelocity(double lastDX, double lastTime, double now);

    // How often a pointer outside the window but keeping the panel open is looked up.
    static constexpr int pointerPollMs = 50;

    // The pet's pointer handler, when a pet exists.
    std::function<void(QEvent *)> petPointer;

    // Swipe state of the gesture in progress.
    std::optional<SwipeAxis> swipeAxis() const { return m_swipeAxis; }
    double swipeDown() const { return m_swipeDown; }

signals:
    // The pointer arrived on this screen's notch.
    void pointerArrived();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void measure();
    void applyLimits();
    void updateShape();
    void updateVisibleShape();
    void frameFlushed();
    void applyVisibleShape(const std::optional<QRegion> &region);
    void presentationChanged(NotchPresentation presentation);
    void setPolling(bool on);
    NotchPresentation shownPresentation() const;
    QPointF pointerInRules() const;
    bool owns(QObject *object) const;
    void endScrubIfIdle();

    NotchScreenFacts m_screen;
    NotchScreens &m_screens;
    NotchWindowSystem &m_system;
    NotchModel &m_model;
    NotchMetrics m_metrics;
    QRectF m_frame;
    // The window's bounding shape as last set (none: the whole window).
    std::optional<QRegion> m_shape;
    bool m_shapeApplied = false;
    NotchPanel *m_panel = nullptr;
    NotchRootView *m_root = nullptr;
    QList<QMetaObject::Connection> m_connections;
    bool m_inside = false;
    bool m_takesMouse = false;
    bool m_polling = false;
    // Between the window's Enter and Leave: X reports every move.
    bool m_pointerOver = false;
    // The open panel's geometry when the pointer last stood in its keep-open area.
    struct Standing {
        NotchMetrics metrics;
        NotchLayoutConfig config;
    };
    std::optional<Standing> m_standing;
    class QTimer *m_pointerPoll = nullptr;
    bool m_active = true;
    bool m_tornDown = false;
    QPointer<QWidget> m_returnKey;

    struct MouseStamp {
        int type = 0;
        quint64 time = 0;
        QPointF at;
        friend bool operator==(const MouseStamp &, const MouseStamp &) = default;
    };
    MouseStamp m_lastMouse;

    std::optional<SwipeAxis> m_swipeAxis;
    double m_swipeLastDX = 0;
    double m_swipeLastTime = 0;
    double m_swipeDown = 0;
    bool m_swipeScrubs = false;
    double m_lastWheelTime = -1;
    class QTimer *m_wheelIdle = nullptr;
};

} // namespace quendle
