#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "DesignSystem/forms/DSAdjustable.h"

namespace quendle {

class AnimatedValue;

// The geometry and value rules of the slider, without a view.
namespace SliderGeometry {
// The range's width, never 0.
double span(double lower, double upper);
// The filled fraction, the value held inside the range.
double fraction(double value, double lower, double upper);
double fillWidth(double width, double fraction);
// How far right the tick's 1-point mark and the knob's 12-point circle are moved.
double tickOffset(double tick, double lower, double upper, double width);
double knobOffset(double fraction, double width);
// The value a drag at x writes: snapped to whole multiples of step (counted from
// zero), then held inside the range.
double valueAt(double x, double width, double lower, double upper, std::optional<double> step);
// A whole number and " percent", from the unheld value.
QString spokenValue(double value, double lower, double upper);
// One accessibility adjustment: the step, or a twentieth of the range.
double adjusted(double value, double lower, double upper, std::optional<double> step, int direction);
} // namespace SliderGeometry

// A thin horizontal slider: a 4-point track with a tinted fill, an optional tick
// and a round knob that shows while the pointer is over it or dragging (always
// with reduced motion). It reports every drag change and the end of a drag.
class DSSlider : public QWidget, public DSAdjustable {
    Q_OBJECT
public:
    DSSlider(double value, double lower, double upper, std::optional<double> step, const QColor &tint,
             std::optional<double> tick, std::function<void()> onEditingEnded, QWidget *parent = nullptr);
    ~DSSlider() override;

    double value() const { return m_value; }
    // The owner's side of the binding: shows a new value without reporting it.
    void setValue(double value);
    bool isHovered() const { return m_hovered; }
    bool isDragging() const { return m_dragging; }
    double knobOpacity() const;
    QRectF trackRect() const;
    QRectF fillRect() const;
    QRectF tickRect() const;
    QRectF knobRect() const;

    void accessibilityIncrement() override;
    void accessibilityDecrement() override;
    QString accessibilityValue() const override;

    QSize sizeHint() const override { return {160, int(barHeight)}; }

    static constexpr double barHeight = 20;
    static constexpr double trackHeight = 4;
    static constexpr double knob = 12;

signals:
    // Written on every drag change (also when equal) and by accessibility adjustments.
    void valueChanged(double value);

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    void dragTo(double x);
    void write(double value);
    void setHovered(bool hovered);
    bool reduceMotion() const;

    double m_value;
    double m_lower;
    double m_upper;
    std::optional<double> m_step;
    QColor m_tint;
    std::optional<double> m_tick;
    std::function<void()> m_onEditingEnded;
    bool m_hovered = false;
    bool m_dragging = false;
    AnimatedValue *m_knob;
};

} // namespace quendle
