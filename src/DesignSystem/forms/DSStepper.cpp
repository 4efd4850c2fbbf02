#include "forms/DSStepper.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controls/DSIconButton.h"
#include "controls/DSLabel.h"
#include "tokens/DSColor.h"
#include "tokens/DSFont.h"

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
    m_value = new DSLabel(value, m_column);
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
