#include "DesignSystem/surfaces/NotchSurfaceBackground.h"

#include <QHash>
#include <QPainter>
#include <cmath>

#include "WembrelCore/design/GlassFade.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/surfaces/DSGlass.h"
#include "DesignSystem/surfaces/NotchShape.h"
#include "DesignSystem/surfaces/RimRing.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSPanel.h"

namespace quendle {

namespace {
// A separable box blur, three passes, approximating a Gaussian of the radius.
void blur(QImage &image, int radius)
{
    if (radius < 1)
        return;
    const int w = image.width(), h = image.height();
    QImage tmp(image.size(), image.format());
    const int r = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        for (int dir = 0; dir < 2; ++dir) {
            const QImage &src = dir == 0 ? image : tmp;
            QImage &dst = dir == 0 ? tmp : image;
            const int outer = dir == 0 ? h : w, inner = dir == 0 ? w : h;
            for (int o = 0; o < outer; ++o) {
                int sum = 0;
                const auto at = [&](int i) {
                    i = std::clamp(i, 0, inner - 1);
                    return qAlpha(dir == 0 ? src.pixel(i, o) : src.pixel(o, i));
                };
                for (int i = -r; i <= r; ++i)
                    sum += at(i);
                for (int i = 0; i < inner; ++i) {
                    const int a = sum / (2 * r + 1);
                    const QRgb v = qRgba(0, 0, 0, a);
                    if (dir == 0)
                        dst.setPixel(i, o, v);
                    else
                        dst.setPixel(o, i, v);
                    sum += at(i + r + 1) - at(i - r);
                }
            }
        }
    }
}
} // namespace

void paintDropShadow(QPainter &painter, const QPainterPath &shape, const QColor &color, double radius, QPointF offset)
{
    if (color.alpha() == 0)
        return;
    const QRectF bounds = shape.boundingRect().translated(offset).adjusted(-radius * 2, -radius * 2, radius * 2, radius * 2);
    const double dpr = 1.0; // the shadow is soft; one pixel per point is enough
    QImage image((bounds.size() * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-bounds.topLeft() + offset);
        p.fillPath(shape, Qt::black);
    }
    blur(image, int(std::round(radius)));
    {
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), color);
    }
    painter.drawImage(bounds, image);
}

QImage GlassNotchFade::mask(QSizeF notch, QSizeF feather)
{
    // Keyed by notch, feather and softness; filled on first use and kept.
    static QHash<QString, QImage> cache;
    const QString key = QStringLiteral("%1/%2/%3/%4/%5")
                            .arg(notch.width())
                            .arg(notch.height())
                            .arg(feather.width())
                            .arg(feather.height())
                            .arg(GlassFade::softness);
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    const auto made = GlassFade::mask(notch, feather);
    if (!made)
        return {};
    QImage image(reinterpret_cast<const uchar *>(made->pixels.constData()), made->width, made->height,
                 made->bytesPerRow, QImage::Format_RGBA8888_Premultiplied);
    const QImage copy = image.copy();
    cache.insert(key, copy);
    return copy;
}

NotchSurfaceBackground::NotchSurfaceBackground(double shoulder, double bottomRadius, bool shadow, bool raised,
                                               QSizeF notch, QWidget *parent)
    : QWidget(parent), m_shoulder(shoulder), m_bottomRadius(bottomRadius), m_shadow(shadow), m_raised(raised),
      m_notch(notch)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void NotchSurfaceBackground::setShape(double shoulder, double bottomRadius)
{
    m_shoulder = shoulder;
    m_bottomRadius = bottomRadius;
    update();
}

void NotchSurfaceBackground::setRaised(bool raised)
{
    m_raised = raised;
    update();
}

bool NotchSurfaceBackground::showsGlassBody() const
{
    return m_raised && DSEnvironment::flag(this, DSEnvironment::notchGlass) && DS::glassThemeAvailable(this);
}

bool NotchSurfaceBackground::showsSheen() const
{
    return m_raised && !DSEnvironment::flag(this, DSEnvironment::notchGlass);
}

bool NotchSurfaceBackground::showsRim() const
{
    return m_raised && !DSEnvironment::flag(this, DSEnvironment::notchGlass)
        && PanelRimView::effectiveStyle(this) != PanelRim::Style::off;
}

QRectF NotchSurfaceBackground::bodyRect() const
{
    // A widget cannot draw past its edges: the shadow needs room inside it.
    return m_shadow ? QRectF(rect()).marginsRemoved(shadowRoom()) : QRectF(rect());
}

bool NotchSurfaceBackground::event(QEvent *event)
{
    if (event->type() == DSEnvironment::changedEvent())
        update();
    return QWidget::event(event);
}

void NotchSurfaceBackground::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = bodyRect();
    const QPainterPath shape = NotchShape{m_shoulder, m_bottomRadius, false}.path(body);
    const bool glass = DSEnvironment::flag(this, DSEnvironment::notchGlass);
    const bool contrast = DSEnvironment::flag(this, DSEnvironment::increasedContrast);

    if (showsGlassBody()) {
        const QVariant level = DSEnvironment::value(this, DSEnvironment::glassLevel);
        const NotchGlass g = level.isValid() ? NotchGlass(level.toInt()) : NotchGlass::tinted;
        if (m_shadow)
            paintDropShadow(p, shape, DS::detail::black(0.3), shadowRadius, QPointF(0, shadowOffset));
        p.save();
        p.setClipPath(shape);
        p.fillRect(body, DS::detail::black(DS::Panel::Glass::floor(g, contrast)));
        p.fillRect(QRectF(body.left(), body.top(), m_shoulder, m_shoulder), Qt::black);
        p.fillRect(QRectF(body.right() - m_shoulder, body.top(), m_shoulder, m_shoulder), Qt::black);
        const QImage fade = GlassNotchFade::mask(m_notch, GlassFade::feather);
        if (!fade.isNull()) {
            const QSizeF s(m_notch.width() + 2 * GlassFade::feather.width(), m_notch.height() + GlassFade::feather.height());
            p.drawImage(QRectF(QPointF(body.center().x() - s.width() / 2, body.top()), s), fade);
        }
        p.restore();
        // The glass slab between the shoulders; its top corners rise out of view.
        const QRectF between = body.adjusted(m_shoulder, 0, -m_shoulder, 0);
        p.save();
        p.setClipRect(between);
        DS::Glass::paint(p, DS::roundedRect(between.adjusted(0, -m_bottomRadius, 0, 0), m_bottomRadius),
                         g == NotchGlass::clear);
        p.restore();
    }

    // The solid body gives way to the glass slab when glass is on and raised.
    if (!(glass && m_raised)) {
        if (m_shadow)
            paintDropShadow(p, shape, DS::detail::black(0.45), shadowRadius, QPointF(0, shadowOffset));
        p.fillPath(shape, DS::Color::panel);
    }
    if (showsSheen()) {
        p.save();
        p.setClipPath(shape);
        p.fillRect(body, DS::Panel::fillGradient(body));
        p.restore();
    }
    if (glass && m_raised) {
        const QImage seam = GlassNotchFade::mask(m_notch, GlassFade::seamFeather);
        if (!seam.isNull()) {
            const QSizeF s(m_notch.width() + 2 * GlassFade::seamFeather.width(),
                           m_notch.height() + GlassFade::seamFeather.height());
            p.save();
            p.setClipPath(shape);
            p.drawImage(QRectF(QPointF(body.center().x() - s.width() / 2, body.top()), s), seam);
            p.restore();
        }
    } else if (showsRim()) {
        const double scale = devicePixelRatioF();
        p.save();
        p.translate(body.topLeft());
        PanelRimView::paint(p, body.size(), m_shoulder, m_bottomRadius, PanelRimView::effectiveStyle(this), scale,
                            contrast);
        p.restore();
    }
}

} // namespace quendle
