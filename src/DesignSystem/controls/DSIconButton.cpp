#include "DesignSystem/controls/DSIconButton.h"

#include <QPainter>

#include "DesignSystem/controls/DSSymbols.h"
#include "WembrelCore/motion/MotionPreset.h"
#include "DesignSystem/tokens/AnimatedValue.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSMotion.h"

namespace quendle {

DSIconButton::DSIconButton(const QString &symbol, const QString &help, bool destructive, double size,
                           std::function<void()> action, QWidget *parent)
    : QAbstractButton(parent), m_symbol(symbol), m_destructive(destructive), m_size(size),
      m_press(new AnimatedValue(0, this))
{
    setFixedSize(QSize(qRound(size), qRound(size)));
    setToolTip(help);
    setAccessibleName(help);
    setCursor(Qt::PointingHandCursor);
    setFont(symbolFont());
    connect(m_press, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::pressed, this, [this] {
        m_press->setTarget(1, DS::Motion::animation(MotionPreset::pressDown, reduceMotion(), DS::Motion::debugSpeed));
    });
    connect(this, &QAbstractButton::released, this, [this] {
        m_press->setTarget(0, DS::Motion::animation(MotionPreset::pressUp, reduceMotion(), DS::Motion::debugSpeed));
    });
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

QFont DSIconButton::symbolFont() const
{
    return m_size < 28 ? DS::Font::symbolSmall.font() : DS::Font::symbol.font();
}

QColor DSIconButton::symbolColor() const
{
    return m_destructive ? DS::Color::errorLabel : DS::withOpacity(DS::Color::primary, 0.85);
}

QColor DSIconButton::circleFill() const
{
    if (m_destructive)
        return DS::Color::errorFill;
    return m_hovered ? DS::Color::controlHover : DS::Color::control;
}

bool DSIconButton::reduceMotion() const
{
    return DSEnvironment::flag(this, DSEnvironment::reduceMotion);
}

double DSIconButton::currentScale() const
{
    return reduceMotion() ? 1 : 1 - (1 - pressedScale) * m_press->value();
}

double DSIconButton::currentOpacity() const
{
    return isEnabled() ? 1 - 0.15 * m_press->value() : 0.35;
}

QSize DSIconButton::sizeHint() const
{
    return {qRound(m_size), qRound(m_size)};
}

bool DSIconButton::hitButton(const QPoint &pos) const
{
    const QPointF c = QRectF(rect()).center();
    const double r = std::min(width(), height()) / 2.0;
    const QPointF d = QPointF(pos) + QPointF(0.5, 0.5) - c;
    return d.x() * d.x() + d.y() * d.y() <= r * r;
}

void DSIconButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    m_hovered = true;
    update();
}

void DSIconButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    m_hovered = false;
    update();
}

void DSIconButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(rect());
    const double s = currentScale();
    p.translate(frame.center());
    p.scale(s, s);
    p.translate(-frame.center());
    p.setOpacity(currentOpacity());
    p.setPen(Qt::NoPen);
    p.setBrush(circleFill());
    p.drawEllipse(frame);
    const double side = DSSymbols::side(DS::designSize(symbolFont()));
    DSSymbols::paint(p, QRectF(frame.center() - QPointF(side / 2, side / 2), QSizeF(side, side)), m_symbol,
                     symbolColor());
}

} // namespace quendle
