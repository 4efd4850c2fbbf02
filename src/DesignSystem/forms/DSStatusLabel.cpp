#include "DesignSystem/forms/DSStatusLabel.h"

#include <QPainter>
#include <cmath>

#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

DSStatusLabel::DSStatusLabel(const QString &title, const QString &symbol, bool showsIcon, const QFont &font,
                             const QColor &color, Qt::Alignment alignment, QWidget *parent)
    : QWidget(parent), m_title(title), m_symbol(symbol), m_showsIcon(showsIcon), m_color(color), m_alignment(alignment)
{
    setFont(font);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(title);
}

void DSStatusLabel::setLeading(QWidget *leading)
{
    m_leading = leading;
    if (m_leading)
        m_leading->setParent(this);
    updateGeometry();
    resizeEvent(nullptr);
}

double DSStatusLabel::iconSide() const
{
    return m_showsIcon ? DSSymbols::side(DS::designSize(font())) : 0;
}

double DSStatusLabel::prefixWidth() const
{
    double w = 0;
    if (m_leading)
        w += m_leading->sizeHint().width() + leadingSpacing;
    if (m_showsIcon)
        w += iconSide() + spacing;
    return w;
}

QRectF DSStatusLabel::textBounds(double width) const
{
    const int flags = int(m_alignment & Qt::AlignHorizontal_Mask) | Qt::TextWordWrap;
    return QFontMetricsF(font()).boundingRect(QRectF(0, 0, std::max(1.0, width - prefixWidth()), 1e6), flags, m_title);
}

int DSStatusLabel::heightForWidth(int width) const
{
    const double lead = m_leading ? m_leading->sizeHint().height() : 0;
    return int(std::ceil(std::max({textBounds(width).height(), iconSide(), lead})));
}

QSize DSStatusLabel::sizeHint() const
{
    const double w = prefixWidth() + QFontMetricsF(font()).horizontalAdvance(m_title) + 1;
    return {int(std::ceil(w)), heightForWidth(int(std::ceil(w)))};
}

QSize DSStatusLabel::minimumSizeHint() const
{
    return {int(std::ceil(prefixWidth() + 40)), int(std::ceil(QFontMetricsF(font()).height()))};
}

QRectF DSStatusLabel::titleRect() const
{
    const QRectF bounds = textBounds(width());
    const double used = prefixWidth() + bounds.width();
    double left = prefixWidth();
    if (m_alignment & Qt::AlignHCenter)
        left += std::max(0.0, (width() - used) / 2);
    else if (m_alignment & Qt::AlignRight)
        left += std::max(0.0, width() - used);
    return {left, (height() - bounds.height()) / 2, bounds.width(), bounds.height()};
}

QRectF DSStatusLabel::iconRect() const
{
    if (!m_showsIcon)
        return {};
    const double side = iconSide();
    const QRectF title = titleRect();
    // The icon stands by the first line of the title.
    const double firstLine = QFontMetricsF(font()).height();
    return {title.left() - spacing - side, title.top() + (firstLine - side) / 2, side, side};
}

void DSStatusLabel::resizeEvent(QResizeEvent *)
{
    if (!m_leading)
        return;
    const QSize s = m_leading->sizeHint();
    const QRectF title = titleRect();
    const double left = title.left() - (m_showsIcon ? iconSide() + spacing : 0) - leadingSpacing - s.width();
    m_leading->setGeometry(int(std::round(left)), int(std::round(title.top() + (QFontMetricsF(font()).height() - s.height()) / 2)),
                           s.width(), s.height());
}

void DSStatusLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_showsIcon)
        DSSymbols::paint(p, iconRect(), m_symbol, m_color);
    p.setPen(m_color);
    p.setFont(font());
    p.drawText(titleRect(), int(m_alignment & Qt::AlignHorizontal_Mask) | Qt::TextWordWrap, m_title);
}

} // namespace quendle
