#include "DesignSystem/controls/DSButton.h"

#include <QPainter>

#include "DesignSystem/controls/DSSymbols.h"

namespace quendle {

DSButton::DSButton(const QString &title, const std::optional<QString> &systemImage, const DSPressStyle &style,
                   std::function<void()> action, QWidget *parent)
    : DSPressButton(style, parent), m_title(title), m_symbol(systemImage)
{
    setText(title);
    setToolTip(title);
    setAccessibleName(title);
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

double DSButton::symbolSide() const
{
    return m_symbol ? DSSymbols::side(pressStyle().font().size) : 0;
}

QSizeF DSButton::labelSize() const
{
    const double text = QFontMetricsF(font()).horizontalAdvance(m_title);
    return {text + (m_symbol ? symbolSide() + labelSpacing : 0), QFontMetricsF(font()).height()};
}

QRectF DSButton::symbolRect() const
{
    if (!m_symbol)
        return {};
    const double pad = pressStyle().horizontalPadding();
    const QRectF content = QRectF(rect()).adjusted(pad, 0, -pad, 0);
    const QSizeF label = labelSize();
    const double left = content.left() + std::max(0.0, (content.width() - label.width()) / 2);
    const double side = symbolSide();
    return {left, content.center().y() - side / 2, side, side};
}

QRectF DSButton::titleRect() const
{
    const double pad = pressStyle().horizontalPadding();
    const QRectF content = QRectF(rect()).adjusted(pad, 0, -pad, 0);
    const QSizeF label = labelSize();
    double left = content.left() + std::max(0.0, (content.width() - label.width()) / 2);
    if (m_symbol)
        left += symbolSide() + labelSpacing;
    return {left, content.top(), std::max(0.0, content.right() - left), content.height()};
}

void DSButton::paintLabel(QPainter &painter, const QRectF &, const QColor &color)
{
    if (m_symbol)
        DSSymbols::paint(painter, symbolRect(), *m_symbol, color);
    painter.setPen(color);
    painter.setFont(font());
    const QRectF tr = titleRect();
    painter.drawText(tr, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetricsF(font()).elidedText(m_title, Qt::ElideRight, tr.width()));
}

} // namespace quendle
