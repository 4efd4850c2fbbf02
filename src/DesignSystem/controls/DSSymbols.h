#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace quendle {

// The symbol catalogue: each symbol name the interface uses ("xmark",
// "bolt.fill", ...) maps to one vendored icon. A name not in the table draws a
// visible placeholder (a crossed-out dashed square) so a gap shows in review.
class DSSymbols {
public:
    static bool contains(const QString &name);
    // Every name in the table, sorted.
    static QStringList names();
    // The icon resource for a name; the placeholder's for an unknown name.
    static QString resource(const QString &name);
    static QString fallbackResource();
    // The icon drawn in `color` into a square, at the painter's device scale.
    static void paint(QPainter &painter, const QRectF &rect, const QString &name, const QColor &color);
    // The side of a symbol's square set in a font of the given point size.
    static double side(double pointSize) { return pointSize * 1.1; }
};

} // namespace quendle
