#include "DesignSystem/controls/BrandMark.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/tokens/DSChrome.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

namespace {
// One or two letters standing for the brand.
QString monogram(Brand brand)
{
    const QString t = title(brand);
    QString letters;
    for (const QString &word : t.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (letters.size() < 2)
            letters += word.at(0).toUpper();
    }
    if (letters.size() == 1 && t.size() > 1 && t.at(1).isUpper())
        letters += t.at(1);
    return letters.isEmpty() ? QStringLiteral("?") : letters;
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}
} // namespace

QByteArray BrandImages::svg(Brand brand)
{
    const QString letters = escaped(monogram(brand));
    const QString family = escaped(DS::textFamily());
    const double fontSize = letters.size() > 1 ? 44 : 58;
    QString body;
    if (isMonochrome(brand)) {
        body = QStringLiteral("<text x=\"50\" y=\"%4\" text-anchor=\"middle\" font-family=\"%1\" "
                              "font-weight=\"800\" font-size=\"%2\" fill=\"#000000\">%3</text>")
                   .arg(family).arg(fontSize + 14).arg(letters).arg(50 + (fontSize + 14) * 0.36);
    } else {
        const QColor disc = DS::hex(brandHex(brand));
        const QColor ink = disc.lightnessF() > 0.7 ? QColor(0x1B, 0x1B, 0x1F) : QColor(Qt::white);
        body = QStringLiteral("<circle cx=\"50\" cy=\"50\" r=\"48\" fill=\"%1\"/>"
                              "<text x=\"50\" y=\"%6\" text-anchor=\"middle\" font-family=\"%2\" "
                              "font-weight=\"800\" font-size=\"%3\" fill=\"%4\">%5</text>")
                   .arg(disc.name(), family).arg(fontSize).arg(ink.name(), letters).arg(50 + fontSize * 0.36);
    }
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">%1</svg>")
        .arg(body)
        .toUtf8();
}

QSvgRenderer *BrandImages::image(Brand brand)
{
    static QHash<int, std::shared_ptr<QSvgRenderer>> cache;
    if (auto it = cache.constFind(int(brand)); it != cache.constEnd())
        return it->get();
    auto renderer = std::make_shared<QSvgRenderer>(svg(brand));
    if (!renderer->isValid())
        return nullptr;
    cache.insert(int(brand), renderer);
    return renderer.get();
}

BrandMark::BrandMark(Brand brand, double size, Style style, QWidget *parent)
    : QWidget(parent), m_brand(brand), m_size(size), m_style(style)
{
    setFixedSize(QSize(qRound(size), qRound(size)));
    setAccessibleName(title(brand));
}

BrandMark::MarkTint BrandMark::markTint(Brand brand, Style style)
{
    if (!isMonochrome(brand))
        return MarkTint::original;
    return style == Style::chrome ? MarkTint::label : MarkTint::brand;
}

QColor BrandMark::tintColor(Brand brand, Style style)
{
    switch (markTint(brand, style)) {
    case MarkTint::original: return {};
    case MarkTint::brand: return DS::hex(tintHex(brand));
    case MarkTint::label: return DS::Chrome::label();
    }
    return {};
}

QRectF BrandMark::glyphRect() const
{
    const double side = m_style == Style::tile ? 0.62 * m_size : m_size;
    return {(m_size - side) / 2, (m_size - side) / 2, side, side};
}

QColor BrandMark::tileFill() const
{
    return wantsLightTile(m_brand) ? DS::hex(QStringLiteral("#F2F2F7")) : DS::Color::control;
}

void BrandMark::paint(QPainter &painter, const QRectF &square, Brand brand, Style style)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double size = square.width();
    if (style == Style::tile) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(wantsLightTile(brand) ? DS::hex(QStringLiteral("#F2F2F7")) : DS::Color::control);
        painter.drawPath(DS::roundedRect(square, 0.25 * size));
        DS::strokeInside(painter, square, 0.25 * size, 0.5, DS::detail::white(0.06));
    }
    const double side = style == Style::tile ? 0.62 * size : size;
    const QRectF glyph(square.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    QSvgRenderer *renderer = BrandImages::image(brand);
    if (!renderer) {
        DSSymbols::paint(painter, glyph, QStringLiteral("app.dashed"), DS::Color::secondary);
    } else {
        const qreal dpr = DS::pixelScale(painter);
        QImage image((glyph.size() * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            renderer->render(&p);
            const QColor tint = tintColor(brand, style);
            if (tint.isValid()) {
                // A monochrome logo is a template: its shape in the tint.
                p.setCompositionMode(QPainter::CompositionMode_SourceIn);
                p.fillRect(image.rect(), tint);
            }
        }
        image.setDevicePixelRatio(dpr);
        painter.drawImage(glyph, image);
    }
    painter.restore();
}

void BrandMark::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paint(p, QRectF(0, 0, m_size, m_size), m_brand, m_style);
}

} // namespace quendle
