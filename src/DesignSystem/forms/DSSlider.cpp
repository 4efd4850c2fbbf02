#include "DesignSystem/forms/DSSlider.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <limits>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/tokens/AnimatedValue.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"

namespace quendle {

namespace SliderGeometry {

double span(double lower, double upper)
{
    return std::max(upper - lower, std::numeric_limits<double>::epsilon());
}

double fraction(double value, double lower, double upper)
{
    const double held = std::clamp(value, lower, std::max(lower, upper));
    return (held - lower) / span(lower, upper);
}

double fillWidth(double width, double fraction)
{
    return std::max(width * fraction, 4.0);
}

double tickOffset(double tick, double lower, double upper, double width)
{
    return fraction(tick, lower, upper) * width - 0.5;
}

double knobOffset(double fraction, double width)
{
    return fraction * width - DSSlider::knob / 2;
}

double valueAt(double x, double width, double lower, double upper, std::optional<double> step)
{
    const double t = std::clamp(width > 1 ? x / width : x, 0.0, 1.0);
    double raw = lower + t * span(lower, upper);
    // A step of zero or below would divide by zero: such a slider stays continuous.
    if (step && *step > 0)
        raw = std::round(raw / *step) * *step;
    return std::clamp(raw, lower, std::max(lower, upper));
}

QString spokenValue(double value, double lower, double upper)
{
    const double percent = std::round((value - lower) / span(lower, upper) * 100);
    return QString::number(qint64(percent)) + QStringLiteral(" percent");
}

double adjusted(double value, double lower, double upper, std::optional<double> step, int direction)
{
    const double change = step ? *step : (upper - lower) / 20;
    return std::clamp(value + direction * change, lower, std::max(lower, upper));
}

} // namespace SliderGeometry

DSSlider::DSSlider(double value, double lower, double upper, std::optional<double> step, const QColor &tint,
                   std::optional<double> tick, std::function<void()> onEditingEnded, QWidget *parent)
    : QWidget(parent), m_value(value), m_lower(lower), m_upper(upper), m_step(step), m_tint(tint), m_tick(tick),
      m_onEditingEnded(std::move(onEditingEnded)), m_knob(new AnimatedValue(0, this))
{
    // Before anything asks for (and caches) the accessibility interface.
    DSAdjustable::install(this);
    // A drag follows the pointer even where the window system reports no button.
    setMouseTracking(true);
    setFixedHeight(int(barHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    connect(m_knob, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
}

DSSlider::~DSSlider() = default;

void DSSlider::setValue(double value)
{
    m_value = value;
    update();
}

bool DSSlider::reduceMotion() const
{
    return DSEnvironment::flag(this, DSEnvironment::reduceMotion);
}

double DSSlider::knobOpacity() const
{
    return reduceMotion() ? 1 : m_knob->value();
}

QRectF DSSlider::trackRect() const
{
    return {0, (barHeight - trackHeight) / 2, double(width()), trackHeight};
}

QRectF DSSlider::fillRect() const
{
    const double f = SliderGeometry::fraction(m_value, m_lower, m_upper);
    return {0, (barHeight - trackHeight) / 2, SliderGeometry::fillWidth(width(), f), trackHeight};
}

QRectF DSSlider::tickRect() const
{
    if (!m_tick)
        return {};
    return {SliderGeometry::tickOffset(*m_tick, m_lower, m_upper, width()), (barHeight - 10) / 2, 1, 10};
}

QRectF DSSlider::knobRect() const
{
    const double f = SliderGeometry::fraction(m_value, m_lower, m_upper);
    return {SliderGeometry::knobOffset(f, width()), (barHeight - knob) / 2, knob, knob};
}

void DSSlider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(DS::Color::track);
    p.drawPath(DS::capsule(trackRect()));
    p.setBrush(m_tint);
    p.drawPath(DS::capsule(fillRect()));
    if (m_tick)
        p.fillRect(tickRect(), DS::Color::scrollKnob);
    const double opacity = knobOpacity();
    if (opacity > 0) {
        p.setOpacity(opacity);
        const QRectF k = knobRect();
        // A soft shadow: black at 0.3, radius 2, one point down.
        for (int i = 2; i >= 1; --i) {
            p.setBrush(DS::detail::black(0.3 / (i + 1)));
            p.drawEllipse(k.translated(0, 1).adjusted(-i, -i, i, i));
        }
        p.setBrush(DS::detail::black(0.3));
        p.drawEllipse(k.translated(0, 1));
        p.setBrush(DS::Color::primary);
        p.drawEllipse(k);
    }
}

void DSSlider::setHovered(bool hovered)
{
    m_hovered = hovered;
    m_knob->setTarget(hovered || m_dragging ? 1 : 0, DS::Spring{0.15, 1.0, 0, 1.0});
}

void DSSlider::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void DSSlider::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
}

void DSSlider::write(double value)
{
    m_value = value;
    update();
    emit valueChanged(value);
}

void DSSlider::dragTo(double x)
{
    m_dragging = true;
    m_knob->setImmediately(1);
    write(SliderGeometry::valueAt(x, width(), m_lower, m_upper, m_step));
}

void DSSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    dragTo(event->position().x());
}

void DSSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        dragTo(event->position().x());
}

void DSSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_dragging = false;
    setHovered(rect().contains(event->position().toPoint()));
    if (m_onEditingEnded)
        m_onEditingEnded();
}

void DSSlider::accessibilityIncrement()
{
    write(SliderGeometry::adjusted(m_value, m_lower, m_upper, m_step, +1));
}

void DSSlider::accessibilityDecrement()
{
    write(SliderGeometry::adjusted(m_value, m_lower, m_upper, m_step, -1));
}

QString DSSlider::accessibilityValue() const
{
    return SliderGeometry::spokenValue(m_value, m_lower, m_upper);
}

} // namespace quendle
