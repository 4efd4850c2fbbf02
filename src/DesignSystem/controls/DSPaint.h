#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QFontMetricsF;
class QPainter;
class QWidget;

namespace quendle::DS {

// A rounded rectangle; the radius is held to half the shorter side (a capsule).
QPainterPath roundedRect(const QRectF &rect, double radius);
QPainterPath capsule(const QRectF &rect);
// A line of `width` drawn inside a rounded rectangle's edge.
void strokeInside(QPainter &painter, const QRectF &rect, double radius, double width, const QColor &color);
// A font with letter spacing in points.
QFont tracked(const QFont &font, double tracking);
// Mixes two colours: t = 0 gives a, 1 gives b.
QColor mix(const QColor &a, const QColor &b, double t);
// Raises a colour's brightness by `amount` (0...1) of the way to white.
QColor brighter(const QColor &color, double amount);

// Pixels per point where the painter draws: the device's pixel ratio, or the
// scale of the painter's transform when that is larger (a widget rendered into a
// 2x image paints through a 1x device with a 2x transform).
double pixelScale(const QPainter &painter);

// Fixed-width digits. Qt 6.4 cannot switch on a font's tabular figures, so each
// digit is set in a cell as wide as the font's widest digit, centred in it.
double tabularWidth(const QFontMetricsF &metrics, const QString &text);
// Draws one line left-aligned and vertically centred in `rect` that way; a text
// wider than `rect` is drawn cut at its end instead.
void drawTabular(QPainter &painter, const QRectF &rect, const QString &text);

// Decorative views (marks beside a name that is read out) are left out of the
// accessibility tree: no name, and marked so the app's accessibility bridge skips them.
void setDecorative(QWidget *widget);
bool isDecorative(const QWidget *widget);
// A header element (a section or group title) for assistive technology.
void setHeader(QWidget *widget);
bool isHeader(const QWidget *widget);

} // namespace quendle::DS
