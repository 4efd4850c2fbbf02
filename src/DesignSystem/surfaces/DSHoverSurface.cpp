#include "DesignSystem/surfaces/DSHoverSurface.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QTimer>
#include <QVBoxLayout>

#include "DesignSystem/controls/DSPaint.h"
#include "WembrelCore/motion/MotionPreset.h"
#include "DesignSystem/surfaces/DSThemedSurface.h"
#include "DesignSystem/tokens/AnimatedValue.h"
#include "DesignSystem/tokens/AnimationClock.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSMotion.h"

namespace quendle {

namespace {
bool reduceMotion(const QWidget *w)
{
    return DSEnvironment::flag(w, DSEnvironment::reduceMotion);
}
} // namespace

DSHoverSurface::DSHoverSurface(double radius, const DSThemed &fill, const DSThemed &hoverFill, QWidget *content,
                               QWidget *parent)
    : QWidget(parent), m_radius(radius), m_fill(fill), m_hoverFill(hoverFill), m_light(new AnimatedValue(0, this))
{
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content)
        layout->addWidget(content);
    connect(m_light, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    passHovered();
}

QPointF DSHoverSurface::highlightCentre() const
{
    if (!m_point)
        return {0.5, 0.5};
    return {m_point->x() / std::max(1, width()), m_point->y() / std::max(1, height())};
}

bool DSHoverSurface::showsHighlight() const
{
    return !reduceMotion(this) && !DSEnvironment::flag(this, DSEnvironment::reduceTransparency);
}

QColor DSHoverSurface::currentFill() const
{
    return DS::resolve(m_hovered ? m_hoverFill : m_fill, this);
}

QColor DSHoverSurface::currentStroke() const
{
    return m_hovered ? DS::Color::hoverStroke : DS::resolve(DS::Color::cardStroke, this);
}

void DSHoverSurface::passHovered()
{
    // The content reacts when this surface or an enclosing element is hovered.
    const bool linked = DSEnvironment::valueAbove(this, DSEnvironment::hovered).toBool();
    DSEnvironment::set(this, DSEnvironment::hovered, m_hovered || linked);
}

void DSHoverSurface::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    m_light->setTarget(hovered ? 1 : 0, DS::Motion::current(hovered ? MotionPreset::hoverIn : MotionPreset::hoverOut,
                                                            reduceMotion(this)));
    passHovered();
    update();
}

void DSHoverSurface::pointerAt(QPointF position, double now)
{
    if (!m_throttle.accept(now))
        return;
    m_point = position;
    update();
}

void DSHoverSurface::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void DSHoverSurface::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
}

void DSHoverSurface::mouseMoveEvent(QMouseEvent *event)
{
    pointerAt(event->position(), AnimationClock::shared().now());
    QWidget::mouseMoveEvent(event);
}

void DSHoverSurface::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        // A disabled surface shows at 0.35 and still reacts to the pointer.
        if (!isEnabled() && !m_dim) {
            m_dim = new QGraphicsOpacityEffect(this);
            m_dim->setOpacity(0.35);
            setGraphicsEffect(m_dim);
        } else if (isEnabled() && m_dim) {
            setGraphicsEffect(nullptr);
            m_dim = nullptr;
        }
    }
}

bool DSHoverSurface::event(QEvent *event)
{
    if (event->type() == DSEnvironment::changedEvent()) {
        const bool linked = DSEnvironment::valueAbove(this, DSEnvironment::hovered).toBool();
        if (property(DSEnvironment::hovered).toBool() != (m_hovered || linked))
            passHovered();
        update();
    }
    return QWidget::event(event);
}

void DSHoverSurface::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    const QPainterPath shape = DS::roundedRect(r, m_radius);
    DSSurfaceFill::paint(p, shape, currentFill(), this);
    if (showsHighlight() && m_light->value() > 0) {
        const QPointF c = m_point.value_or(r.center());
        QRadialGradient light(c, highlightRadius);
        light.setColorAt(0, DS::detail::white(0.07));
        light.setColorAt(1, Qt::transparent);
        p.save();
        p.setOpacity(m_light->value());
        p.setClipPath(shape);
        p.fillRect(r, light);
        p.restore();
    }
    DS::strokeInside(p, r, m_radius, 0.5, currentStroke());
}

QSizeF widgetCardSize(WidgetSize size)
{
    switch (size) {
    case WidgetSize::small: return {160, 96};
    case WidgetSize::medium: return {332, 96};
    case WidgetSize::large: return {332, 204};
    }
    return {160, 96};
}

DSHoverSurface *widgetCard(QWidget *content, WidgetSize size)
{
    return widgetCard(content, widgetCardSize(size));
}

DSHoverSurface *widgetCard(QWidget *content, QSizeF size)
{
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(12, 12, 12, 12);
    if (content)
        layout->addWidget(content, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(1);
    auto *card = new DSHoverSurface(16, DS::Color::card, DS::Color::cardHover, holder);
    card->setFixedSize(size.toSize());
    return card;
}

RevealOnHover::RevealOnHover(QWidget *content, double delay, double slide, QWidget *parent)
    : QWidget(parent), m_content(content), m_delay(delay), m_slide(slide), m_progress(new AnimatedValue(0, this)),
      m_effect(new QGraphicsOpacityEffect(this))
{
    if (m_content) {
        m_content->setParent(this);
        m_content->setGraphicsEffect(m_effect);
    }
    m_effect->setOpacity(0);
    connect(m_progress, &AnimatedValue::valueChanged, this, &RevealOnHover::place);
    follow();
}

double RevealOnHover::opacity() const
{
    return m_progress->value();
}

double RevealOnHover::offset() const
{
    if (DSEnvironment::flag(this, DSEnvironment::reduceMotion))
        return 0;
    return (1 - m_progress->value()) * m_slide;
}

void RevealOnHover::place()
{
    // Fully shown content draws without the effect (cheaper, and exact).
    m_effect->setOpacity(m_progress->value());
    m_effect->setEnabled(m_progress->value() < 1);
    if (m_content) {
        m_content->setGeometry(QRect(QPoint(int(std::round(offset())), 0), size()));
        // Faded out, it takes no clicks; it stays visible to accessibility.
        m_content->setAttribute(Qt::WA_TransparentForMouseEvents, !m_shown);
    }
}

void RevealOnHover::follow()
{
    const bool hovered = DSEnvironment::flag(this, DSEnvironment::hovered);
    if (hovered == m_shown)
        return;
    m_shown = hovered;
    const bool reduce = DSEnvironment::flag(this, DSEnvironment::reduceMotion);
    if (hovered) {
        // The delay runs on the animation clock, like the fade itself.
        m_progress->setTarget(1, DS::Motion::current(MotionPreset::hoverIn, reduce), m_delay);
    } else {
        m_progress->setTarget(0, DS::Motion::current(MotionPreset::hoverOut, reduce));
    }
    place();
}

bool RevealOnHover::event(QEvent *event)
{
    if (event->type() == DSEnvironment::changedEvent())
        follow();
    return QWidget::event(event);
}

void RevealOnHover::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

ConcealOnHover::ConcealOnHover(QWidget *content, QWidget *parent)
    : QWidget(parent), m_opacity(new AnimatedValue(1, this)), m_effect(new QGraphicsOpacityEffect(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content) {
        layout->addWidget(content);
        content->setGraphicsEffect(m_effect);
    }
    m_effect->setOpacity(1);
    m_effect->setEnabled(false);
    connect(m_opacity, &AnimatedValue::valueChanged, this, [this](double v) {
        m_effect->setOpacity(v);
        m_effect->setEnabled(v < 1);
    });
    follow();
}

double ConcealOnHover::opacity() const
{
    return m_opacity->value();
}

void ConcealOnHover::follow()
{
    const bool hovered = DSEnvironment::flag(this, DSEnvironment::hovered);
    if (hovered == m_hidden)
        return;
    m_hidden = hovered;
    m_opacity->setTarget(hovered ? 0 : 1, DS::Motion::current(hovered ? MotionPreset::hoverIn : MotionPreset::hoverOut,
                                                              DSEnvironment::flag(this, DSEnvironment::reduceMotion)));
}

bool ConcealOnHover::event(QEvent *event)
{
    if (event->type() == DSEnvironment::changedEvent())
        follow();
    return QWidget::event(event);
}

} // namespace quendle
