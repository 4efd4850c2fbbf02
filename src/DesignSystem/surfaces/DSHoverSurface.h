#pragma once

#include <QPointF>
#include <QWidget>
#include <optional>

#include "WembrelCore/home/WidgetSize.h"
#include "DesignSystem/surfaces/FrameThrottle.h"
#include "DesignSystem/tokens/DSThemed.h"

class QGraphicsOpacityEffect;

namespace quendle {

class AnimatedValue;

// The hoverable surface behind a card: its fill and border change under the
// pointer, a soft light follows the pointer across it, and its content sees
// dsHovered while it or an enclosing element is hovered.
class DSHoverSurface : public QWidget {
    Q_OBJECT
public:
    DSHoverSurface(double radius, const DSThemed &fill, const DSThemed &hoverFill, QWidget *content = nullptr,
                   QWidget *parent = nullptr);

    bool isHovered() const { return m_hovered; }
    // The light's centre, or none before the first pointer move.
    std::optional<QPointF> highlightPoint() const { return m_point; }
    // The light's centre as a unit point; the middle before the first move.
    QPointF highlightCentre() const;
    bool showsHighlight() const;
    QColor currentFill() const;
    QColor currentStroke() const;
    FrameThrottle &throttle() { return m_throttle; }
    // A pointer position at a time on the animation clock (throttled).
    void pointerAt(QPointF position, double now);

    static constexpr double highlightRadius = 140;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void changeEvent(QEvent *) override;
    bool event(QEvent *) override;

private:
    void setHovered(bool hovered);
    void passHovered();

    double m_radius;
    DSThemed m_fill;
    DSThemed m_hoverFill;
    bool m_hovered = false;
    std::optional<QPointF> m_point;
    FrameThrottle m_throttle;
    AnimatedValue *m_light;
    QGraphicsOpacityEffect *m_dim = nullptr;
};

// A Home widget's card: its content padded 12 at the top-left of a fixed size,
// on a hoverable surface of radius 16 in the card colours.
DSHoverSurface *widgetCard(QWidget *content, WidgetSize size);
DSHoverSurface *widgetCard(QWidget *content, QSizeF size);
QSizeF widgetCardSize(WidgetSize size);

// Shows its content only while the nearest enclosing hovered element says so,
// fading in after a delay and sliding in from the side; faded out it takes no
// clicks but stays in the accessibility tree.
class RevealOnHover : public QWidget {
    Q_OBJECT
public:
    RevealOnHover(QWidget *content, double delay, double slide, QWidget *parent = nullptr);
    double opacity() const;
    double offset() const;
    bool isShown() const { return m_shown; }

protected:
    bool event(QEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void follow();
    void place();

    QWidget *m_content;
    double m_delay;
    double m_slide;
    bool m_shown = false;
    AnimatedValue *m_progress;
    QGraphicsOpacityEffect *m_effect;
};

// Hides its content while the nearest enclosing hovered element is hovered.
class ConcealOnHover : public QWidget {
    Q_OBJECT
public:
    explicit ConcealOnHover(QWidget *content, QWidget *parent = nullptr);
    double opacity() const;

protected:
    bool event(QEvent *) override;

private:
    void follow();

    AnimatedValue *m_opacity;
    QGraphicsOpacityEffect *m_effect;
    bool m_hidden = false;
};

} // namespace quendle
