#include "Wembrel/navigation/NavStack.h"

#include "Wembrel/navigation/NavEnvironment.h"
#include "Wembrel/navigation/NavScreen.h"
#include "Wembrel/navigation/NavTransformEffect.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace quendle {

NavStack::NavStack(NavSource *source, QWidget *parent) : QWidget(parent), m_source(source)
{
    if (source)
        connect(source, &NavSource::navStateChanged, this, &NavStack::evaluate);
}

NavStack::~NavStack()
{
    if (const auto registry = m_registry.lock()) {
        for (const Shown &s : std::as_const(m_shown))
            registry->removeScreen(refOf(s.key));
    }
}

void NavStack::setContent(Content content)
{
    m_content = std::move(content);
}

void NavStack::setWidthFor(Extent width)
{
    m_width = std::move(width);
    layoutScreens();
}

void NavStack::setHeightFor(Extent height)
{
    m_height = std::move(height);
    layoutScreens();
}

void NavStack::setKey(const QString &key)
{
    if (m_hasKey && key == m_key)
        return;
    m_key = key;
    m_hasKey = true;
    evaluate();
}

QStringList NavStack::shownKeys() const
{
    QStringList keys;
    for (const Shown &s : m_shown)
        keys.append(s.key);
    return keys;
}

NavScreen *NavStack::screen(const QString &key) const
{
    for (const Shown &s : m_shown) {
        if (s.key == key)
            return s.screen;
    }
    return nullptr;
}

NavStack::ScreenLook NavStack::lookOf(const QString &key) const
{
    for (const Shown &s : m_shown) {
        if (s.key == key)
            return s.look;
    }
    return {};
}

void NavStack::evaluate()
{
    if (!m_hasKey || m_evaluating)
        return;
    m_evaluating = true;
    const NavState state = m_source ? m_source->navState() : NavState{};
    const std::optional<NavPair> pair = m_memo.pair(m_key, state);
    const QStringList keys = pair ? QStringList{pair->a, pair->b} : QStringList{m_key};

    const auto registry = NavEnvironment::registry(this);
    m_registry = registry;

    // Screens that left: their frame and entries leave the registry with them.
    for (qsizetype i = m_shown.size() - 1; i >= 0; --i) {
        if (!keys.contains(m_shown[i].key)) {
            if (registry)
                registry->removeScreen(refOf(m_shown[i].key));
            delete m_shown[i].screen;
            m_shown.removeAt(i);
        }
    }
    QList<Shown> ordered;
    for (const QString &key : keys) {
        auto it = std::find_if(m_shown.begin(), m_shown.end(), [&](const Shown &s) { return s.key == key; });
        if (it != m_shown.end()) {
            ordered.append(*it);
            continue;
        }
        Shown shown;
        shown.key = key;
        shown.screen = new NavScreen(refOf(key), this);
        if (m_content)
            shown.screen->setContent(m_content(key));
        ordered.append(shown);
    }
    m_shown = ordered;

    const bool formed = pair.has_value() && keys.size() == 2 && m_shownPair != pair;
    m_shownPair = pair;
    // Screens are placed (and their frames known) before anything inside them looks.
    layoutScreens();
    const QList<NavScreenRef> parents = NavEnvironment::screens(parentWidget());
    for (Shown &s : m_shown) {
        const NavScreenRef ref = refOf(s.key);
        s.flight.reset();
        if (pair && state.spec) {
            NavFlight flight;
            flight.spec = *state.spec;
            flight.role = s.key == pair->a ? NavRole::outer : NavRole::inner;
            flight.revealing = state.target == 1 ? NavRole::inner : NavRole::outer;
            flight.progress = state.progress;
            flight.outer = refOf(pair->a);
            flight.inner = refOf(pair->b);
            s.flight = flight;
        }
        QList<NavScreenRef> screens = parents;
        screens.append(ref);
        NavEnvironment::setScreens(s.screen, screens);
        NavEnvironment::setFlight(s.screen, s.flight);
        const bool current = s.key == m_key;
        s.screen->setAttribute(Qt::WA_TransparentForMouseEvents, !current);
        s.screen->setAccessibilityHidden(!current);
        s.screen->raise();
    }
    applyLooks();
    for (Shown &s : m_shown)
        s.screen->show();
    // A hero on the first screen looked before its twin on the second had
    // reported; with a new pair, let every element look once more.
    if (formed) {
        for (const Shown &s : std::as_const(m_shown)) {
            const auto widgets = s.screen->findChildren<QWidget *>();
            for (QWidget *w : widgets) {
                QEvent e(DSEnvironment::changedEvent());
                QCoreApplication::sendEvent(w, &e);
            }
        }
    }
    m_evaluating = false;
}

void NavStack::layoutScreens()
{
    const auto registry = m_registry.lock();
    for (Shown &s : m_shown) {
        const double w = m_width ? m_width(s.key) : width();
        const double h = m_height ? m_height(s.key) : height();
        const QRect frame(qRound((width() - w) / 2), 0, qRound(w), qRound(h));
        if (s.screen->geometry() != frame)
            s.screen->setGeometry(frame);
        if (registry)
            registry->setScreenRect(refOf(s.key), navRounded(QRectF(frame)));
    }
    applyLooks();
}

void NavStack::applyLooks()
{
    const auto registry = m_registry.lock();
    m_fill.reset();
    for (Shown &s : m_shown) {
        ScreenLook look;
        if (s.flight && registry) {
            const NavFlight &f = *s.flight;
            const NavContainerPlan plan = registry->containerPlan(f);
            look.look = NavMotion::look(plan.pattern, f.role, f.progress, f.spec.reduce, f.spec.direction, f.revealing);
            look.look.opacity = std::max(look.look.opacity, 0.004);
            const auto frame = registry->screenRect(refOf(s.key));
            if (f.role == NavRole::outer && plan.from && frame && frame->width() > 0 && frame->height() > 0) {
                look.anchor = QPointF((plan.from->center().x() - frame->left()) / frame->width(),
                                      (plan.from->center().y() - frame->top()) / frame->height());
            }
            if (f.role == NavRole::outer && !f.spec.reduce && plan.from && plan.to) {
                const double t = std::clamp(f.progress, 0.0, 1.0);
                Fill fill;
                fill.rect = NavMotion::containerRect(*plan.from, *plan.to, f.progress);
                fill.radius = plan.fromRadius + (plan.toRadius - plan.fromRadius) * t;
                fill.opacity = NavMotion::fillOpacity(f.progress, plan.destinationCard, plan.page);
                if (fill.opacity > 0.001)
                    m_fill = fill;
            }
        }
        s.look = look;
        const NavLook &l = look.look;
        const bool identity = l == NavLook::identity();
        auto *effect = qobject_cast<NavTransformEffect *>(s.screen->graphicsEffect());
        if (identity) {
            if (effect)
                s.screen->setGraphicsEffect(nullptr);
        } else {
            if (!effect) {
                effect = new NavTransformEffect;
                s.screen->setGraphicsEffect(effect);
            }
            effect->setLook(l.opacity, l.scale, look.anchor, QPointF(l.offsetX, l.offsetY));
        }
    }
    update();
}

bool NavStack::event(QEvent *event)
{
    // The registry or the enclosing screens may have changed above us.
    if (event->type() == DSEnvironment::changedEvent())
        evaluate();
    return QWidget::event(event);
}

void NavStack::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutScreens();
}

void NavStack::paintEvent(QPaintEvent *)
{
    if (!m_fill)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_fill->opacity);
    QPainterPath shape;
    shape.addRoundedRect(m_fill->rect, m_fill->radius, m_fill->radius);
    painter.fillPath(shape, DS::resolve(DS::Color::card, this));
    QPen pen(DS::resolve(DS::Color::cardStroke, this), 1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.strokePath(shape, pen);
}

} // namespace quendle
