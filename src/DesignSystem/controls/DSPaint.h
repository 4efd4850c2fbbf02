#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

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

} // namespace quendle::DS
