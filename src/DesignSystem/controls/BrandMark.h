#pragma once

#include <QWidget>
#include <optional>

#include "WembrelCore/design/Brand.h"

class QSvgRenderer;

namespace quendle {

// The logo of every brand, built once per process and kept. Our marks are
// monograms: a single-colour letter shape for monochrome brands (drawn in a tint)
// and a letter on a disc of the brand's colour for the others.
class BrandImages {
public:
    // The logo's SVG document.
    static QByteArray svg(Brand brand);
    // The decoded logo; none when it cannot be read (a later call tries again).
    static QSvgRenderer *image(Brand brand);
};

// A brand's logo at a size: bare, on a rounded tile, or in the chrome label colour.
class BrandMark : public QWidget {
    Q_OBJECT
public:
    enum class Style { bare, tile, chrome };
    enum class MarkTint { original, brand, label };

    BrandMark(Brand brand, double size, Style style, QWidget *parent = nullptr);

    static MarkTint markTint(Brand brand, Style style);
    // The colour a monochrome logo is filled with in a style; invalid for `original`.
    static QColor tintColor(Brand brand, Style style);
    // The square the logo occupies inside the mark.
    QRectF glyphRect() const;
    bool hasTile() const { return m_style == Style::tile; }
    QColor tileFill() const;
    Brand brand() const { return m_brand; }

    // Draws a mark into a square, for views that paint one themselves.
    static void paint(QPainter &painter, const QRectF &square, Brand brand, Style style);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Brand m_brand;
    double m_size;
    Style m_style;
};

} // namespace quendle
