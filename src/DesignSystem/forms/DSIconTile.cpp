#include "DesignSystem/forms/DSIconTile.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/tokens/DSChrome.h"
#include "DesignSystem/tokens/DSColor.h"

namespace quendle {

DSIconTile::DSIconTile(const QString &symbol, const QString &hex, const std::optional<QString> &hexEnd, double size,
                       QWidget *parent)
    : QWidget(parent), m_symbol(symbol), m_hex(hex), m_hexEnd(hexEnd), m_size(size)
{
    setFixedSize(int(std::ceil(size)), int(std::ceil(size)));
    setAccessibleName(QString());
    setFocusPolicy(Qt::NoFocus);
}

QColor DSIconTile::startColor() const
{
    return DS::hex(m_hex);
}

QColor DSIconTile::endColor() const
{
    return m_hexEnd ? DS::hex(*m_hexEnd) : DS::withOpacity(DS::hex(m_hex), 0.78);
}

QPointF DSIconTile::gradientStart() const
{
    return m_hexEnd ? QPointF(0, 0) : QPointF(m_size / 2, 0);
}

QPointF DSIconTile::gradientEnd() const
{
    return m_hexEnd ? QPointF(m_size, m_size) : QPointF(m_size / 2, m_size);
}

void DSIconTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(0, 0, m_size, m_size);
    QLinearGradient gradient(gradientStart(), gradientEnd());
    gradient.setColorAt(0, startColor());
    gradient.setColorAt(1, endColor());
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawPath(DS::roundedRect(tile, cornerRadius()));
    const double side = DSSymbols::side(glyphSize());
    DSSymbols::paint(p, QRectF(tile.center() - QPointF(side / 2, side / 2), QSizeF(side, side)), m_symbol,
                     DS::Chrome::tileGlyph);
}

} // namespace quendle
