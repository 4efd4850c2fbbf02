#pragma once

#include <QImage>
#include <QMarginsF>
#include <QSizeF>
#include <QWidget>

#include "WembrelCore/home/WidgetSize.h"

namespace quendle {

// The layered background of the notch and the panel below it: the solid
// silhouette with its shadow and, when raised, the sheen and the light rim. On the
// glass notch (where the system has glass) the raised panel is a glass slab over
// a dark wash that fades into the black around the hardware notch.
class NotchSurfaceBackground : public QWidget {
    Q_OBJECT
public:
    NotchSurfaceBackground(double shoulder, double bottomRadius, bool shadow, bool raised, QSizeF notch,
                           QWidget *parent = nullptr);

    void setShape(double shoulder, double bottomRadius);
    void setRaised(bool raised);
    bool isRaised() const { return m_raised; }
    // Which layers show now, for checks.
    bool showsGlassBody() const;
    bool showsSheen() const;
    bool showsRim() const;
    // The area the silhouette is drawn in (the widget minus room for the shadow).
    QRectF bodyRect() const;

    static constexpr double shadowRadius = 16;
    static constexpr double shadowOffset = 12;
    // How far the blurred shadow reaches past the shape it is cast by.
    static constexpr double shadowSpread = 1.5 * shadowRadius;
    // Room left for the shadow beside and below the body when it casts one;
    // the body hangs from the top edge, so none above.
    static QMarginsF shadowRoom() { return QMarginsF(shadowSpread, 0, shadowSpread, shadowOffset + shadowSpread); }

protected:
    void paintEvent(QPaintEvent *) override;
    bool event(QEvent *) override;

private:
    double m_shoulder;
    double m_bottomRadius;
    bool m_shadow;
    bool m_raised;
    QSizeF m_notch;
};

// The black fade around the hardware notch, from the cached glass fade mask.
namespace GlassNotchFade {
QImage mask(QSizeF notch, QSizeF feather);
} // namespace GlassNotchFade

// A soft drop shadow of a shape: the shape offset and blurred.
void paintDropShadow(QPainter &painter, const QPainterPath &shape, const QColor &color, double radius, QPointF offset);

} // namespace quendle
