#include "DesignSystem/controls/IconTile.h"

#include <QPainter>

#include "DesignSystem/controls/BrandMark.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/controls/Overhang.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSMeasure.h"

namespace quendle {

IconTile::IconTile(const QString &symbol, const QColor &tint, const std::optional<QString> &badge,
                   const std::optional<Brand> &brand, double size, QWidget *parent)
    : QWidget(parent), m_symbol(symbol), m_tint(tint), m_badge(badge), m_brand(brand), m_size(size)
{
    setFixedSize(QSize(qRound(size), qRound(size)));
    DS::setDecorative(this);
    if (m_badge) {
        const QString name = *m_badge;
        const QColor fill = tint;
        m_badgeView = new Overhang(this, badgeRect().adjusted(-1, -1, 1, 1), [name, fill](QPainter &p, const QRectF &r) {
            const QRectF circle = r.adjusted(1, 1, -1, -1);
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            p.drawEllipse(circle);
            const double glyph = DSSymbols::side(9);
            DSSymbols::paint(p, QRectF(circle.center() - QPointF(glyph / 2, glyph / 2), QSizeF(glyph, glyph)), name,
                             Qt::white);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(DS::Color::panel, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            p.drawEllipse(circle);
        });
    }
}

double IconTile::cornerRadius() const
{
    return DS::Radius::iconTile(m_size);
}

QFont IconTile::glyphFont() const
{
    return m_size >= 44 ? DS::Font::symbolHero.font() : DS::Font::symbolLarge.font();
}

QRectF IconTile::badgeRect() const
{
    if (!m_badge)
        return {};
    const double d = DS::Size::badge;
    return {m_size - d + badgeOffset, m_size - d + badgeOffset, d, d};
}

void IconTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF square(0, 0, m_size, m_size);
    if (m_brand) {
        BrandMark::paint(p, square, *m_brand, BrandMark::Style::tile);
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(m_tint);
    p.drawPath(DS::roundedRect(square, cornerRadius()));
    const double side = DSSymbols::side(DS::designSize(glyphFont()));
    DSSymbols::paint(p, QRectF(square.center() - QPointF(side / 2, side / 2), QSizeF(side, side)), m_symbol,
                     Qt::white);
}

} // namespace quendle
