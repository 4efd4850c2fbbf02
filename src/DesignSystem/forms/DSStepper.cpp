#include "DesignSystem/forms/DSStepper.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "DesignSystem/controls/DSIconButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/tokens/DSColor.h"
#include "WembrelCore/motion/MotionPreset.h"
#include "DesignSystem/tokens/AnimatedValue.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSMotion.h"

namespace quendle {

DSStepper::DSStepper(const QString &value, const std::optional<QString> &caption, bool canMinus, bool canPlus,
                     std::function<void()> onMinus, std::function<void()> onPlus, QWidget *parent)
    : QWidget(parent), m_onMinus(std::move(onMinus)), m_onPlus(std::move(onPlus))
{
    // Before anything asks for (and caches) the accessibility interface.
    DSAdjustable::install(this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(spacing));
    m_minus = new DSIconButton(QStringLiteral("minus"), tr("Less"), false, buttonSize, m_onMinus, this);
    m_minus->setEnabled(canMinus);
    layout->addWidget(m_minus, 0, Qt::AlignVCenter);

    m_column = new QWidget(this);
    m_column->setMinimumWidth(int(columnMinWidth));
    auto *column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_value = new RollingLabel(value, m_column);
    m_value->setDSFont(DS::Font::kpi);
    m_value->setColor(DS::Color::primary);
    m_value->setAlignment(Qt::AlignCenter);
    column->addWidget(m_value, 0, Qt::AlignHCenter);
    if (caption) {
        m_caption = new DSLabel(*caption, m_column);
        m_caption->setDSFont(DS::Font::caption);
        m_caption->setColor(DS::Color::secondary);
        m_caption->setAlignment(Qt::AlignCenter);
        column->addWidget(m_caption, 0, Qt::AlignHCenter);
    }
    layout->addWidget(m_column, 0, Qt::AlignVCenter);

    m_plus = new DSIconButton(QStringLiteral("plus"), tr("More"), false, buttonSize, m_onPlus, this);
    m_plus->setEnabled(canPlus);
    layout->addWidget(m_plus, 0, Qt::AlignVCenter);

    setAccessibleName(caption ? value + QStringLiteral(", ") + *caption : value);
}

RollingLabel::RollingLabel(const QString &text, QWidget *parent)
    : DSLabel(text, parent), m_progress(new AnimatedValue(1, this))
{
    connect(m_progress, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
}

void RollingLabel::rollTo(const QString &text)
{
    if (text == this->text())
        return;
    m_previous = this->text();
    setText(text);
    updateGeometry();
    m_progress->setImmediately(0);
    m_progress->setTarget(1, DS::Motion::animation(MotionPreset::numeric, DSEnvironment::flag(this, DSEnvironment::reduceMotion),
                                                   DS::Motion::debugSpeed));
}

bool RollingLabel::isRolling() const
{
    return m_progress->isAnimating();
}

void RollingLabel::paintEvent(QPaintEvent *event)
{
    const double t = m_progress->value();
    if (t >= 1 || m_previous.isEmpty())
        return DSLabel::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setClipRect(rect());
    p.setPen(color());
    p.setFont(font());
    const double h = height();
    p.setOpacity(std::clamp(1 - t, 0.0, 1.0));
    p.drawText(QRectF(rect()).translated(0, -t * h), Qt::AlignCenter | Qt::TextSingleLine, m_previous);
    p.setOpacity(std::clamp(t, 0.0, 1.0));
    p.drawText(QRectF(rect()).translated(0, (1 - t) * h), Qt::AlignCenter | Qt::TextSingleLine, text());
}

void DSStepper::setValue(const QString &value)
{
    m_value->rollTo(value);
    setAccessibleName(m_caption ? value + QStringLiteral(", ") + m_caption->text() : value);
}

void DSStepper::setCanMinus(bool can)
{
    m_minus->setEnabled(can);
}

void DSStepper::setCanPlus(bool can)
{
    m_plus->setEnabled(can);
}

void DSStepper::accessibilityIncrement()
{
    if (m_onPlus)
        m_onPlus();
}

void DSStepper::accessibilityDecrement()
{
    if (m_onMinus)
        m_onMinus();
}

QString DSStepper::accessibilityValue() const
{
    return m_value->text();
}

} // namespace quendle
