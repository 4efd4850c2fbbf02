#include "DesignSystem/controls/DSPressButton.h"

#include <QPainter>
#include <cmath>

#include "DesignSystem/controls/DSPaint.h"
#include "WembrelCore/motion/MotionPreset.h"
#include "DesignSystem/tokens/AnimatedValue.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSMotion.h"

namespace quendle {

DSPressButton::DSPressButton(const DSPressStyle &style, QWidget *parent)
    : QAbstractButton(parent), m_style(style), m_hover(new AnimatedValue(0, this)), m_press(new AnimatedValue(0, this))
{
    setFont(m_style.font());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(m_style.fullWidth ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_hover, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_press, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::pressed, this, [this] { pressedChanged(true); });
    connect(this, &QAbstractButton::released, this, [this] { pressedChanged(false); });
}

void DSPressButton::setPressStyle(const DSPressStyle &style)
{
    m_style = style;
    setFont(m_style.font());
    setSizePolicy(m_style.fullWidth ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateGeometry();
    update();
}

bool DSPressButton::reduceMotion() const
{
    return DSEnvironment::flag(this, DSEnvironment::reduceMotion);
}

void DSPressButton::pressedChanged(bool down)
{
    m_press->setTarget(down ? 1 : 0, DS::Motion::animation(down ? MotionPreset::pressDown : MotionPreset::pressUp,
                                                           reduceMotion(), DS::Motion::debugSpeed));
}

double DSPressButton::currentScale() const
{
    if (reduceMotion())
        return 1;
    return 1 - (1 - DSPressStyle::pressedScale) * m_press->value();
}

double DSPressButton::currentOpacity() const
{
    if (!isEnabled())
        return DSPressStyle::disabledOpacity;
    return 1 - (1 - DSPressStyle::pressedOpacity) * m_press->value();
}

QColor DSPressButton::currentFill() const
{
    const double h = m_hover->value();
    const QColor fill = DS::mix(m_style.fill(false), m_style.fill(true), h);
    return DS::brighter(fill, m_style.hoverBrightness() * h + m_extraBrightness);
}

void DSPressButton::setExtraBrightness(double amount)
{
    if (amount == m_extraBrightness)
        return;
    m_extraBrightness = amount;
    update();
}

QSize DSPressButton::sizeHint() const
{
    const QSizeF label = labelSize();
    return {int(std::ceil(label.width() + 2 * m_style.horizontalPadding())), int(std::ceil(m_style.height))};
}

QSize DSPressButton::minimumSizeHint() const
{
    // The label keeps its ideal width; a full-width button only grows.
    return sizeHint();
}

void DSPressButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    m_hovered = true;
    m_hover->setTarget(1, DS::Motion::animation(MotionPreset::hoverIn, reduceMotion(), DS::Motion::debugSpeed));
}

void DSPressButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    m_hovered = false;
    m_hover->setTarget(0, DS::Motion::animation(MotionPreset::hoverOut, reduceMotion(), DS::Motion::debugSpeed));
}

void DSPressButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

void DSPressButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame(rect());
    const double s = currentScale();
    p.translate(frame.center());
    p.scale(s, s);
    p.translate(-frame.center());
    p.setOpacity(currentOpacity());

    const double radius = m_style.cornerRadius();
    const QColor fill = currentFill();
    if (fill.alpha() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(DS::roundedRect(frame, radius));
    }
    if (const auto border = m_style.border())
        DS::strokeInside(p, frame, radius, 1, DS::resolve(*border, this));

    const double pad = m_style.horizontalPadding();
    const QRectF content = frame.adjusted(pad, 0, -pad, 0);
    paintLabel(p, content,
               DS::brighter(m_style.labelColor(), m_style.hoverBrightness() * m_hover->value() + m_extraBrightness));
}

} // namespace quendle
