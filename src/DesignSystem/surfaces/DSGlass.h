#pragma once

#include <QColor>
#include <QPainterPath>
#include <QWidget>
#include <functional>
#include <optional>

namespace quendle {

namespace DS {
// Whether glass can be drawn where the widget is: only when the desktop composites
// translucent windows (the environment value dsGlassAvailable, off by default).
// Linux has no system glass material; ours is drawn: a translucent fill, a tint,
// a top highlight and a light border. Blur behind it is the window's business and
// only happens where the desktop offers it.
bool glassThemeAvailable(const QWidget *widget);

namespace Glass {
// The drawn glass: the regular variant is darker, the clear one lets more through.
inline constexpr QColor regularFill = QColor(QColor::Rgb, 0x5c00, 0x1c1c, 0x1c1c, 0x2020, 0);
inline constexpr QColor clearFill = QColor(QColor::Rgb, 0x2e00, 0x2424, 0x2424, 0x2828, 0);
// Paints glass into a shape: fill, tint, highlight fading down from the top, border.
void paint(QPainter &painter, const QPainterPath &shape, bool clear, const QColor &tint = QColor());
} // namespace Glass

namespace Material {
// The stand-in for the framework's ultra-thin material on the dark notch: a
// translucent dark fill.
inline constexpr QColor ultraThin = QColor(QColor::Rgb, 0x8c00, 0x1c1c, 0x1c1c, 0x1e1e, 0);
} // namespace Material
} // namespace DS

// Backs a view with glass in a shape: a plain control fill when transparency is
// reduced, else the system glass where it exists, else the ultra-thin material
// with a 0.5-point white hairline at 0.12.
namespace DSGlass {
enum class Look { reducedTransparency, material, systemGlass };
Look look(const QWidget *widget);
void paint(QPainter &painter, const QPainterPath &shape, const QWidget *widget);
} // namespace DSGlass

// The part of `shape` outside `glass`.
QPainterPath glassRest(const QPainterPath &shape, const QPainterPath &glass);

// Places glass views together where the system groups glass; elsewhere its
// content lays out exactly as without it.
class DSGlassContainer : public QWidget {
    Q_OBJECT
public:
    DSGlassContainer(double spacing, QWidget *content, QWidget *parent = nullptr);
    double spacing() const { return m_spacing; }

private:
    double m_spacing;
};

// A shape filled with glass and a tint, or the caller's fallback view where the
// system glass is not used (always on Linux).
class DSGlassFill : public QWidget {
    Q_OBJECT
public:
    DSGlassFill(const QPainterPath &shape, const std::optional<QPainterPath> &glassIn, const QColor &tint,
                QWidget *fallback, QWidget *parent = nullptr);
    bool showsFallback() const;
    QWidget *fallback() const { return m_fallback; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPainterPath m_shape;
    std::optional<QPainterPath> m_glassIn;
    QColor m_tint;
    QWidget *m_fallback;
};

} // namespace quendle
