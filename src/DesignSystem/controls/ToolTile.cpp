#include "DesignSystem/controls/ToolTile.h"

#include <QPainter>
#include <cmath>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

ToolTile::ToolTile(ToolID tool, double size, QWidget *parent) : QWidget(parent), m_tool(tool), m_size(size)
{
    setFixedSize(QSize(qRound(size), qRound(size)));
    DS::setDecorative(this);
}

QColor color(ToolCategory category)
{
    switch (category) {
    case ToolCategory::format: return DS::Color::ToolCategory::format;
    case ToolCategory::encode: return DS::Color::ToolCategory::encode;
    case ToolCategory::convert: return DS::Color::ToolCategory::convert;
    case ToolCategory::generate: return DS::Color::ToolCategory::generate;
    case ToolCategory::test: return DS::Color::ToolCategory::test;
    }
    return DS::Color::ToolCategory::format;
}

double ToolTile::cornerRadius() const
{
    return std::floor(0.28 * m_size);
}

QFont ToolTile::glyphFont() const
{
    return m_size > 20 ? DS::Font::symbol.font() : DS::Font::symbolSmall.font();
}

void ToolTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF square(0, 0, m_size, m_size);
    const QColor ink = tint();
    p.setPen(Qt::NoPen);
    p.setBrush(DS::withOpacity(ink, DS::Color::toolTileFill));
    p.drawPath(DS::roundedRect(square, cornerRadius()));
    const double side = DSSymbols::side(DS::designSize(glyphFont()));
    DSSymbols::paint(p, QRectF(square.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                     Tools::symbol(m_tool), ink);
}

} // namespace quendle
