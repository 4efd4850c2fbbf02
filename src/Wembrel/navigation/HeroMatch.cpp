#include "Wembrel/navigation/HeroMatch.h"

#include "Wembrel/navigation/NavEnvironment.h"
#include "Wembrel/navigation/NavReport.h"
#include "Wembrel/navigation/NavTransformEffect.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSMeasure.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace quendle {

HeroMatch *HeroMatch::attach(QWidget *widget, const std::optional<QString> &id, std::optional<double> scale0,
                             QPointF anchor)
{
    if (!widget)
        return nullptr;
    return new HeroMatch(widget, id, scale0, anchor);
}

HeroMatch *HeroMatch::heroMatch(QWidget *widget, const std::optional<QString> &id, bool fixedScale, QPointF anchor)
{
    return attach(widget, id, fixedScale ? std::optional<double>(1.0) : std::nullopt, anchor);
}

HeroMatch::HeroMatch(QWidget *widget, const std::optional<QString> &id, std::optional<double> scale0, QPointF anchor)
    : QObject(widget), m_widget(widget), m_id(id), m_anchor(anchor)
{
    m_report = NavReport::attach(widget, id, NavRegistry::Entry{QRectF(), 0, scale0, anchor});
    widget->installEventFilter(this);
    update();
}

QTransform HeroMatch::transform() const
{
    if (!m_path)
        return QTransform();
    const NavHeroes::Path::Pose pose = m_path->pose(m_progress);
    const double px = m_widget->width() * m_anchor.x();
    const double py = m_widget->height() * m_anchor.y();
    QTransform t;
    t.translate(pose.dx + px, pose.dy + py);
    t.scale(pose.scale, pose.scale);
    t.translate(-px, -py);
    return t;
}

void HeroMatch::update()
{
    m_report->refresh();
    std::optional<NavFlight> flight = NavEnvironment::flight(m_widget);
    if (flight && !NavHeroes::takesPart(m_id, *flight))
        flight.reset();
    const auto registry = NavEnvironment::registry(m_widget);
    m_path.reset();
    if (flight && registry)
        m_path = NavHeroes::path(m_id.value_or(QString()), *flight, *registry);
    m_progress = flight ? flight->progress : 1;

    auto *effect = qobject_cast<NavTransformEffect *>(m_widget->graphicsEffect());
    if (!m_path) {
        if (effect)
            m_widget->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new NavTransformEffect;
        m_widget->setGraphicsEffect(effect);
    }
    const NavHeroes::Path::Pose pose = m_path->pose(m_progress);
    effect->setLook(1, pose.scale, m_anchor, QPointF(pose.dx, pose.dy));
}

bool HeroMatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && event->type() == DSEnvironment::changedEvent())
        update();
    return false;
}

HeroBackdrop::HeroBackdrop(const QString &id, bool clear, QWidget *parent) : QWidget(parent), m_clear(clear)
{
    setAttribute(Qt::WA_TranslucentBackground);
    NavContainerMark::attach(this, id, DS::Radius::card);
}

void HeroBackdrop::paintEvent(QPaintEvent *)
{
    if (m_clear)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), DS::Radius::card, DS::Radius::card);
    painter.fillPath(shape, DS::resolve(DS::Color::card, this));
}

NavCardSurface::NavCardSurface(double radius, QWidget *parent) : QWidget(parent), m_radius(radius)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void NavCardSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    painter.fillPath(shape, DS::resolve(DS::Color::card, this));
    // The border lies inside the edge: the outline inset by half the line width.
    QPainterPath border;
    const QRectF inset = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    border.addRoundedRect(inset, std::max(0.0, m_radius - 0.5), std::max(0.0, m_radius - 0.5));
    painter.strokePath(border, QPen(DS::resolve(DS::Color::cardStroke, this), 1));
}

} // namespace quendle
