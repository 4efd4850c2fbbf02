#include "Wembrel/panel/PanelScrollArea.h"

#include "Wembrel/navigation/NavEnvironment.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelFocusTag.h"
#include "Wembrel/window/NotchEntranceEffect.h"
#include "DesignSystem/tokens/AnimatedValue.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSMotion.h"

#include <QGraphicsOpacityEffect>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace quendle {

namespace {

constexpr double panelScrollFadeHeight = 16;
constexpr double panelScrollKnobWidth = 4;
constexpr double panelScrollHideAfter = 0.8;
const QString panelScrollHomeKey = QStringLiteral("surface.home");

// The knob: a capsule that ignores the pointer.
class PanelScrollKnob : public QWidget {
public:
    explicit PanelScrollKnob(QWidget *parent) : QWidget(parent), m_opacity(new AnimatedValue(0, this))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        connect(m_opacity, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    }
    AnimatedValue *opacity() const { return m_opacity; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_opacity->value() <= 0)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(m_opacity->value());
        QPainterPath path;
        const QRectF r = rect();
        path.addRoundedRect(r, r.width() / 2, r.width() / 2);
        p.fillPath(path, DS::Color::scrollKnob);
    }

private:
    AnimatedValue *m_opacity;
};

// Where the scroll view is: the content's offset, the viewport and the content height.
PanelScrollGeometry panelScrollMeasure(const QScrollArea *area)
{
    PanelScrollGeometry g;
    g.offset = area->verticalScrollBar()->value();
    g.visible = area->viewport()->height();
    const QWidget *content = area->widget();
    g.content = content ? content->height() : 0;
    return g;
}

} // namespace

PanelScrollArea::PanelScrollArea(const QString &key, NotchModel &model, bool managed, double bleed, QWidget *content,
                                 NotchScheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_key(key), m_model(model), m_modelAlive(&model), m_managed(managed), m_bleed(bleed), m_scheduler(scheduler),
      m_area(new QScrollArea(this)), m_knob(new PanelScrollKnob(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setWidgetResizable(true);
    m_area->setAutoFillBackground(false);
    m_area->viewport()->setAutoFillBackground(false);
    m_area->viewport()->setAttribute(Qt::WA_TranslucentBackground);
    m_area->viewport()->installEventFilter(this);
    if (content) {
        content->setContentsMargins(int(bleed), int(bleed), int(bleed), int(bleed));
        m_area->setWidget(content);
        // The panel's surface shows through; the scroll area would fill its own.
        content->setAutoFillBackground(false);
        content->setAttribute(Qt::WA_TranslucentBackground);
        content->installEventFilter(this);
    }
    m_knob->raise();
    // The offset the last area with this key left; it waits for the content's room.
    const auto stored = model.scrollGeometry().constFind(key);
    if (stored != model.scrollGeometry().constEnd() && stored->offset > 0)
        m_pendingRestore = stored->offset;

    QScrollBar *bar = m_area->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &PanelScrollArea::measure);
    connect(bar, &QScrollBar::rangeChanged, this, &PanelScrollArea::measure);
    connect(&model, &NotchModel::scrollCommand, this, &PanelScrollArea::scrollCommand);
    connect(&model, &NotchModel::contentScrollsChanged, this, &PanelScrollArea::measure);
    connect(&model.focus(), &PanelFocusState::idChanged, this, &PanelScrollArea::focusMoved);
    connect(&model.focus(), &PanelFocusState::scrollToEnd, this, [this] {
        if (scrolls())
            scrollTo(m_area->verticalScrollBar()->maximum(), m_model.animationsEnabled);
    });
}

PanelScrollArea::~PanelScrollArea()
{
    if (m_hideTask)
        m_hideTask->cancel();
    if (m_modelAlive)
        m_model.scrollableAreas().remove(identity());
}

QString PanelScrollArea::identity() const
{
    return m_key + QLatin1Char('#') + m_instance.toString(QUuid::WithoutBraces);
}

QWidget *PanelScrollArea::content() const
{
    return m_area->widget();
}

bool PanelScrollArea::scrolls() const
{
    if (m_managed)
        return m_model.contentScrolls();
    return m_geometry.content > m_geometry.visible + 1;
}

std::optional<PanelScrollIndicator::Knob> PanelScrollArea::knob() const
{
    if (!scrolls() || m_key == panelScrollHomeKey)
        return std::nullopt;
    return PanelScrollIndicator::knob(m_geometry.offset, m_geometry.visible, m_geometry.content);
}

void PanelScrollArea::measure()
{
    if (m_pendingRestore) {
        QScrollBar *bar = m_area->verticalScrollBar();
        const int offset = qRound(*m_pendingRestore);
        if (bar->maximum() >= offset) {
            m_pendingRestore.reset();
            bar->setValue(offset);
            return; // setValue measured already
        }
    }
    geometryChanged(panelScrollMeasure(m_area));
}

void PanelScrollArea::geometryChanged(const PanelScrollGeometry &next)
{
    // During a flight only the destination screen speaks for the key.
    if (const auto flight = NavEnvironment::flight(this)) {
        const NavRole destination = m_model.navTarget() == 1 ? NavRole::inner : NavRole::outer;
        if (flight->role != destination)
            return;
    }
    m_model.setScrollGeometry(m_key, next);
    if (m_key == panelScrollHomeKey)
        m_model.homeScrolled(next.offset - m_bleed, next.visible);
    const bool scrollable = m_managed ? m_model.contentScrolls() : next.content > next.visible + 1;
    if (scrollable)
        m_model.scrollableAreas().insert(identity());
    else
        m_model.scrollableAreas().remove(identity());
    if (next.offset != m_geometry.offset && scrolls())
        flashKnob();
    m_geometry = next;
    const PanelScrollFade::Edges edges = scrolls() ? PanelScrollFade::edges(next.offset, next.visible, next.content)
                                                   : PanelScrollFade::Edges{};
    if (!(edges == m_edges)) {
        m_edges = edges;
        applyMask();
    }
    // Without scrolling, the wheel does nothing.
    m_area->viewport()->setProperty("panelScrollLocked", !scrolls());
    placeKnob();
}

void PanelScrollArea::flashKnob()
{
    auto *knob = static_cast<PanelScrollKnob *>(m_knob);
    const bool reduce = m_model.reducesMotion();
    if (!m_indicatorShown) {
        m_indicatorShown = true;
        knob->opacity()->setTarget(1, m_model.animationsEnabled
                                          ? std::optional(DS::Motion::current(MotionPreset::hoverIn, reduce))
                                          : std::nullopt);
    }
    if (m_hideTask)
        m_hideTask->cancel();
    QPointer<PanelScrollArea> self(this);
    m_hideTask = m_scheduler.after(panelScrollHideAfter, [self] {
        if (!self)
            return;
        self->m_indicatorShown = false;
        auto *k = static_cast<PanelScrollKnob *>(self->m_knob);
        k->opacity()->setTarget(0, self->m_model.animationsEnabled
                                       ? std::optional(DS::Motion::current(MotionPreset::hoverOut,
                                                                           self->m_model.reducesMotion()))
                                       : std::nullopt);
    });
}

void PanelScrollArea::applyMask()
{
    QWidget *viewport = m_area->viewport();
    if (!m_edges.top && !m_edges.bottom) {
        viewport->setGraphicsEffect(nullptr);
        return;
    }
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(viewport->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(viewport);
        effect->setOpacity(1);
        viewport->setGraphicsEffect(effect);
    }
    const double h = std::max(1, viewport->height());
    QLinearGradient gradient(0, 0, 0, h);
    const double fade = std::min(0.5, panelScrollFadeHeight / h);
    gradient.setColorAt(0, m_edges.top ? Qt::transparent : Qt::black);
    gradient.setColorAt(fade, Qt::black);
    gradient.setColorAt(1 - fade, Qt::black);
    gradient.setColorAt(1, m_edges.bottom ? Qt::transparent : Qt::black);
    effect->setOpacityMask(QBrush(gradient));
}

void PanelScrollArea::placeKnob()
{
    const auto k = knob();
    m_knob->setVisible(k.has_value());
    if (!k)
        return;
    const double x = width() - panelScrollKnobWidth - 2;
    m_knob->setGeometry(QRectF(x, k->position, panelScrollKnobWidth, k->length).toAlignedRect());
    m_knob->raise();
}

void PanelScrollArea::scrollTo(double offset, bool animated)
{
    QScrollBar *bar = m_area->verticalScrollBar();
    const int target = qRound(offset);
    if (m_scrollAnimation)
        m_scrollAnimation->stop();
    if (!animated) {
        bar->setValue(target);
        return;
    }
    if (!m_scrollAnimation) {
        m_scrollAnimation = new QPropertyAnimation(bar, "value", this);
        m_scrollAnimation->setEasingCurve(QEasingCurve::OutCubic);
    }
    const auto spec = m_model.motionSpec(MotionPreset::navigate);
    m_scrollAnimation->setDuration(int((spec ? spec->duration : 0.3) * 1000));
    m_scrollAnimation->setStartValue(bar->value());
    m_scrollAnimation->setEndValue(target);
    m_scrollAnimation->start();
}

void PanelScrollArea::scrollCommand(PanelScrollKeys::Key key)
{
    if (!scrolls() || !isVisible())
        return;
    const auto stored = m_model.scrollGeometry().constFind(m_key);
    if (stored == m_model.scrollGeometry().constEnd())
        return;
    const double target = PanelScrollKeys::target(key, stored->offset, stored->visible, stored->content);
    scrollTo(target, m_model.animationsEnabled);
}

void PanelScrollArea::focusMoved(const std::optional<QString> &id)
{
    if (!id || !m_model.focus().visible())
        return;
    QWidget *row = PanelFocusTag::find(content(), *id);
    if (!row)
        return;
    const QPoint top = row->mapTo(content(), QPoint(0, 0));
    const double visibleTop = m_area->verticalScrollBar()->value();
    const double visible = m_area->viewport()->height();
    double target = visibleTop;
    if (top.y() < visibleTop)
        target = top.y();
    else if (top.y() + row->height() > visibleTop + visible)
        target = top.y() + row->height() - visible;
    if (target != visibleTop)
        scrollTo(target, m_model.animationsEnabled);
}

void PanelScrollArea::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_pendingRestore)
        measure();
}

void PanelScrollArea::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_hideTask)
        m_hideTask->cancel();
    m_model.scrollableAreas().remove(identity());
}

void PanelScrollArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_area->setGeometry(rect());
    measure();
    applyMask();
}

bool PanelScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area->viewport() && event->type() == QEvent::Wheel && !scrolls())
        return true;
    if (watched == m_area->viewport() && event->type() == QEvent::Resize)
        applyMask();
    if (watched == content() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        QMetaObject::invokeMethod(this, &PanelScrollArea::measure, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void StaggerIn::apply(QWidget *widget, double delay, double duration, double rise, bool armed)
{
    if (!armed)
        return;
    NotchEntranceEffect::Look from;
    from.offsetY = rise;
    NotchEntranceEffect::start(widget, from, DS::Spring{duration, 1.0, 0, 1.0}, delay);
}

RowReveal::Look RowReveal::look(bool shown, bool reduce)
{
    if (shown)
        return {1, 0};
    return {0, reduce ? 0.0 : 4.0};
}

double RowReveal::response(bool reduce)
{
    return reduce ? 0.15 : 0.16;
}

namespace {

// Draws its widget faded and dropped by the reveal's look, animated between looks.
class RowRevealEffect : public QGraphicsEffect {
public:
    explicit RowRevealEffect(QObject *parent) : QGraphicsEffect(parent), m_opacity(new AnimatedValue(1, this)),
                                                 m_offset(new AnimatedValue(0, this))
    {
        connect(m_opacity, &AnimatedValue::valueChanged, this, [this] { update(); });
        connect(m_offset, &AnimatedValue::valueChanged, this, [this] { update(); });
    }
    void go(const RowReveal::Look &look, std::optional<DS::Spring> spring, double delay)
    {
        m_opacity->setTarget(look.opacity, spring, delay);
        m_offset->setTarget(look.offsetY, spring, delay);
    }

protected:
    void draw(QPainter *painter) override
    {
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
        painter->save();
        painter->setOpacity(painter->opacity() * m_opacity->value());
        painter->drawPixmap(offset + QPointF(0, m_offset->value()), pixmap);
        painter->restore();
    }
    QRectF boundingRectFor(const QRectF &rect) const override { return rect.adjusted(0, 0, 0, 4); }

private:
    AnimatedValue *m_opacity;
    AnimatedValue *m_offset;
};

} // namespace

void RowReveal::apply(QWidget *widget, bool shown, bool animated, double delay, bool reduce)
{
    auto *effect = dynamic_cast<RowRevealEffect *>(widget->graphicsEffect());
    if (!effect) {
        effect = new RowRevealEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    const std::optional<DS::Spring> spring =
        animated ? std::optional(DS::Spring{response(reduce), 1.0, 0, 1.0}) : std::nullopt;
    effect->go(look(shown, reduce), spring, animated ? delay : 0);
}

} // namespace quendle
