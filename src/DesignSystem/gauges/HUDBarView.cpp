#include "DesignSystem/gauges/HUDBarView.h"

#include <QPainter>
#include <cmath>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/Overhang.h"
#include "DesignSystem/gauges/KeyedAnimations.h"
#include "DesignSystem/surfaces/NotchSurfaceBackground.h"
#include "DesignSystem/tokens/DSColor.h"

namespace quendle {

namespace {
// Room around the bar for the swell and the glow.
constexpr double overhang = 20;

// Mass 1, stiffness 320, damping 18.
DS::Spring widthSpring()
{
    const double w0 = std::sqrt(320.0);
    return DS::Spring{2 * M_PI / w0, 18 / (2 * w0), 0, 1};
}

KeyedAnimation barSwell()
{
    using T = TimingCurve;
    return KeyedAnimation::keyframes({4, 9, 3.5, 4}, {0, 0.25, 0.64, 1}, {T::easeOut(), T::easeInEaseOut(), T::easeOut()},
                                     0.36);
}

KeyedAnimation glow(double peak, double duration)
{
    return KeyedAnimation::keyframes({0, peak, 0}, {0, 0.25, 1}, {}, duration, TimingCurve::easeOut());
}
} // namespace

HUDBarLayerView::HUDBarLayerView(QWidget *parent)
    : QWidget(parent), m_track(new KeyedAnimations(this)), m_fill(new KeyedAnimations(this)),
      m_view(new KeyedAnimations(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(int(idealWidth), int(barHeight));
    m_overhang = new Overhang(this, QRectF(rect()).adjusted(-overhang, -overhang, overhang, overhang),
                              [this](QPainter &p, const QRectF &area) {
                                  paintBar(p, area.adjusted(overhang, overhang, -overhang, -overhang));
                              });
    for (KeyedAnimations *a : {m_track, m_fill, m_view})
        connect(a, &KeyedAnimations::stepped, m_overhang, qOverload<>(&QWidget::update));
}

void HUDBarLayerView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_overhang->setRectInHost(QRectF(rect()).adjusted(-overhang, -overhang, overhang, overhang));
}

double HUDBarLayerView::fillWidth() const
{
    return width() * (m_level ? m_level->value : 0);
}

double HUDBarLayerView::presentedFillWidth() const
{
    return m_fill->sample(QStringLiteral("fill")).value_or(fillWidth());
}

double HUDBarLayerView::presentedOpacity() const
{
    return m_view->sample(QStringLiteral("dim")).value_or(opacity());
}

double HUDBarLayerView::presentedScaleY() const
{
    return m_view->sample(QStringLiteral("pulse")).value_or(1);
}

double HUDBarLayerView::presentedTrackHeight() const
{
    return m_track->sample(QStringLiteral("pulse")).value_or(barHeight);
}

double HUDBarLayerView::presentedFillHeight() const
{
    return m_fill->sample(QStringLiteral("pulse")).value_or(barHeight);
}

double HUDBarLayerView::presentedGlow() const
{
    return m_view->sample(QStringLiteral("glow")).value_or(0);
}

void HUDBarLayerView::set(const HUDBar::Level &level)
{
    if (m_level && *m_level == level)
        return;
    const std::optional<HUDBar::Level> old = m_level;
    m_level = level;
    m_lastEffect = HUDBar::effect(old, level, m_reduceMotion);

    // The spring continues from where the bar is drawn now.
    const double onScreen = m_fill->sample(QStringLiteral("fill")).value_or(width() * (old ? old->value : 0));
    const double target = fillWidth();
    if (old && !m_reduceMotion && level.value > 0 && level.value < 1 && level.value != old->value)
        m_fill->add(QStringLiteral("fill"), KeyedAnimation::spring(onScreen, target, widthSpring()));
    else
        m_fill->remove(QStringLiteral("fill"));

    switch (m_lastEffect) {
    case HUDBar::Effect::none:
        break;
    case HUDBar::Effect::pulse:
        m_track->add(QStringLiteral("pulse"), barSwell());
        m_fill->add(QStringLiteral("pulse"), barSwell());
        m_glowRadius = 6;
        m_view->add(QStringLiteral("glow"), glow(0.55, 0.36));
        break;
    case HUDBar::Effect::edge:
        m_glowRadius = 8;
        m_view->add(QStringLiteral("glow"), glow(0.8, 0.6));
        break;
    case HUDBar::Effect::mute:
        m_view->add(QStringLiteral("pulse"),
                    KeyedAnimation::keyframes({1, 0.6, 1}, {0, 0.3, 1}, {}, 0.5, TimingCurve::easeOut()));
        m_view->add(QStringLiteral("dim"), KeyedAnimation::basic(1, mutedOpacity, 0.16, TimingCurve::easeOut()));
        break;
    }
    m_overhang->update();
}

void HUDBarLayerView::paintBar(QPainter &p, const QRectF &bar) const
{
    p.setOpacity(presentedOpacity());
    // The whole bar squashes about its vertical middle.
    const double mid = bar.center().y();
    p.translate(0, mid);
    p.scale(1, presentedScaleY());
    p.translate(0, -mid);

    const double th = presentedTrackHeight();
    const double fh = presentedFillHeight();
    const QRectF track(bar.left(), mid - th / 2, bar.width(), th);
    const QRectF fill(bar.left(), mid - fh / 2, std::max(0.0, presentedFillWidth()), fh);
    const QPainterPath trackShape = DS::roundedRect(track, th / 2);
    const QPainterPath fillShape = DS::roundedRect(fill, fh / 2);

    const double glowOpacity = presentedGlow();
    if (glowOpacity > 0 && m_glowRadius > 0)
        paintDropShadow(p, trackShape.united(fillShape), DS::Color::white(glowOpacity), m_glowRadius, QPointF());
    p.fillPath(trackShape, DS::Color::white(0.22));
    if (fill.width() > 0)
        p.fillPath(fillShape, DS::Color::white());
}

HUDBarView::HUDBarView(double value, bool muted, bool reduceMotion, QWidget *parent) : HUDBarLayerView(parent)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setFixedHeight(int(barHeight));
    setMaximumWidth(int(idealWidth));
    apply(value, muted, reduceMotion);
}

void HUDBarView::apply(double value, bool muted, bool reduceMotion)
{
    setReduceMotion(reduceMotion);
    set(HUDBar::Level(value, muted));
}

} // namespace quendle
