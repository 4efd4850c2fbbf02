#include "DesignSystem/surfaces/LinkedHoverCenter.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/Overhang.h"
#include "WembrelCore/motion/MotionPreset.h"
#include "DesignSystem/tokens/AnimatedValue.h"
#include "DesignSystem/tokens/DSChrome.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSMotion.h"

namespace quendle {

void HoverToken::setReaction(HoverReaction reaction)
{
    if (reaction == m_reaction)
        return;
    m_reaction = reaction;
    emit reactionChanged(reaction);
}

double LinkedHoverCenter::uptime()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return double(timer.nsecsElapsed()) / 1e9;
}

LinkedHoverCenter::LinkedHoverCenter(QSet<QString> dimGroups, std::function<double()> clock, bool schedulesTimer,
                                     QObject *parent)
    : QObject(parent), m_core(std::move(dimGroups)), m_clock(std::move(clock)), m_schedulesTimer(schedulesTimer)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_core.advance(m_clock());
        refresh();
    });
    announce = [](const QString &text) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return;
        focus->setAccessibleDescription(text);
        QAccessibleEvent event(focus, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    };
}

HoverToken *LinkedHoverCenter::token(const QString &key)
{
    if (HoverToken *t = m_tokens.value(key))
        return t;
    auto *t = new HoverToken;
    t->setParent(this);
    t->setReaction(m_core.reaction(key));
    m_tokens.insert(key, t);
    return t;
}

void LinkedHoverCenter::refresh()
{
    for (auto it = m_tokens.cbegin(); it != m_tokens.cend(); ++it)
        it.value()->setReaction(m_core.reaction(it.key()));
    if (!m_schedulesTimer)
        return;
    m_timer.stop();
    const std::optional<double> deadline = m_core.nextDeadline();
    if (!deadline)
        return;
    // One wake-up at a time, a millisecond past the deadline.
    const double wait = std::max(0.0, *deadline - m_clock());
    m_timer.start(int(std::trunc(wait * 1000)) + 1);
}

std::optional<int> LinkedHoverCenter::timerInterval() const
{
    if (!m_timer.isActive())
        return std::nullopt;
    return m_timer.interval();
}

void LinkedHoverCenter::registerElement(const HoverElement &element, const std::optional<QString> &label)
{
    if (label)
        m_labels.insert(element.key, *label);
    else
        m_labels.remove(element.key);
    if (m_core.elements.contains(element.key) && m_core.elements.value(element.key) == element)
        return;
    m_core.registerElement(element);
    refresh();
}

void LinkedHoverCenter::unregisterElement(const QString &key)
{
    m_labels.remove(key);
    m_core.unregisterElement(key);
    refresh();
}

void LinkedHoverCenter::enter(const QString &key)
{
    m_core.enter(key, m_clock());
    refresh();
}

void LinkedHoverCenter::leave(const QString &key)
{
    m_core.leave(key, m_clock());
    refresh();
}

void LinkedHoverCenter::blur(const QString &key)
{
    m_core.blur(key, m_clock());
    refresh();
}

void LinkedHoverCenter::focus(const QString &key)
{
    m_core.focus(key, m_clock());
    refresh();
    const auto label = m_labels.constFind(key);
    if (label == m_labels.constEnd() || !announce)
        return;
    const QStringList related = m_core.relatedLabels([this](const QString &k) -> std::optional<QString> {
        const auto it = m_labels.constFind(k);
        return it == m_labels.constEnd() ? std::nullopt : std::optional<QString>(*it);
    });
    announce(related.isEmpty() ? *label
                               : *label + QStringLiteral(" \u2014 related: ") + related.join(QStringLiteral(", ")));
}

void LinkedHoverCenter::tick()
{
    m_core.advance(m_clock());
    refresh();
}

// The reaction drawn over the element: the linked fill (added light) and stroke,
// and the cross-link brightening.
class LinkedHoverHost::Overlay : public QWidget {
public:
    explicit Overlay(LinkedHoverHost *host) : QWidget(host), m_host(host)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const double linked = m_host->linkedAmount();
        const double lift = m_host->brightness();
        if (linked <= 0 && lift <= 0)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(rect());
        const QPainterPath shape = DS::roundedRect(r, m_host->m_radius);
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        if (linked > 0)
            p.fillPath(shape, DS::withOpacity(DS::Color::linked, linked));
        if (lift > 0)
            p.fillPath(shape, DS::detail::white(lift));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (linked > 0)
            DS::strokeInside(p, r, m_host->m_radius, 1, DS::withOpacity(DS::Color::linkedStroke, linked / 0.5));
    }

private:
    LinkedHoverHost *m_host;
};

LinkedHoverHost::LinkedHoverHost(QWidget *content, const HoverElement &element, const std::optional<QString> &label,
                                 double radius, QWidget *parent)
    : QWidget(parent), m_element(element), m_label(label), m_radius(radius), m_linked(new AnimatedValue(0, this)),
      m_cross(new AnimatedValue(0, this)), m_dimmed(new AnimatedValue(0, this)), m_overlay(new Overlay(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content) {
        layout->addWidget(content);
        // The host is its content's frame: it grows only where the content does.
        setSizePolicy(content->sizePolicy());
    }
    for (AnimatedValue *v : {m_linked, m_cross, m_dimmed})
        connect(v, &AnimatedValue::valueChanged, this, [this] {
            m_overlay->update();
            if (m_fade)
                m_fade->setOpacity(opacity());
        });
    m_ring = new Overhang(this, QRectF(rect()).adjusted(-3, -3, 3, 3), [this](QPainter &p, const QRectF &r) {
        if (hasFocus())
            DS::strokeInside(p, r, m_radius + 3, 2, DS::Chrome::accent());
    });
    setFocusPolicy(Qt::NoFocus);
    attach();
}

LinkedHoverHost::LinkedHoverHost(QWidget *content, const QString &key, const QSet<QString> &entities,
                                 const QString &links, const std::optional<QString> &group,
                                 const std::optional<QString> &label, double radius, QWidget *parent)
    : LinkedHoverHost(content, HoverElement::make(key, entities, links, group), label, radius, parent)
{
}

LinkedHoverHost::~LinkedHoverHost()
{
    detach();
    if (m_ring && m_ring->parent() != this)
        delete m_ring;
}

HoverReaction LinkedHoverHost::reaction() const
{
    return m_token ? m_token->reaction() : HoverReaction::none;
}

double LinkedHoverHost::linkedAmount() const
{
    return 0.5 * m_linked->value();
}

double LinkedHoverHost::brightness() const
{
    return 0.12 * m_cross->value();
}

double LinkedHoverHost::opacity() const
{
    const bool rows = m_element.group == QStringLiteral("servers") || m_element.group == QStringLiteral("rows");
    return 1 - (rows ? 0.08 : 0.12) * m_dimmed->value();
}

void LinkedHoverHost::attach()
{
    const QVariant v = DSEnvironment::value(this, DSEnvironment::linkedHover);
    auto *center = qobject_cast<LinkedHoverCenter *>(v.value<QObject *>());
    if (center == m_center)
        return;
    detach();
    m_center = center;
    if (!m_center)
        return;
    m_token = m_center->token(m_element.key);
    connect(m_token, &HoverToken::reactionChanged, this, [this](HoverReaction r) { react(r, true); });
    m_center->registerElement(m_element, m_label);
    react(m_token->reaction(), false);
    setFocusPolicy(DSEnvironment::flag(this, DSEnvironment::fullKeyboardAccess) ? Qt::TabFocus : Qt::NoFocus);
}

void LinkedHoverHost::detach()
{
    if (m_token)
        disconnect(m_token, nullptr, this, nullptr);
    if (m_center)
        m_center->unregisterElement(m_element.key);
    m_center = nullptr;
    m_token = nullptr;
}

void LinkedHoverHost::react(HoverReaction reaction, bool animate)
{
    const std::optional<DS::Spring> spring =
        animate ? std::optional<DS::Spring>(DS::Motion::current(
                      reaction == HoverReaction::none ? MotionPreset::linkedOut : MotionPreset::linkedIn,
                      DSEnvironment::flag(this, DSEnvironment::reduceMotion)))
                : std::nullopt;
    m_linked->setTarget(reaction == HoverReaction::linked ? 1 : 0, spring);
    m_cross->setTarget(reaction == HoverReaction::cross ? 1 : 0, spring);
    m_dimmed->setTarget(reaction == HoverReaction::dimmed ? 1 : 0, spring);
    // Controls inside a linked element show their own hover look.
    DSEnvironment::set(this, DSEnvironment::hovered, reaction == HoverReaction::linked);
    if (reaction == HoverReaction::dimmed && !m_fade) {
        m_fade = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(m_fade);
    }
    if (m_fade)
        m_fade->setOpacity(opacity());
    m_overlay->raise();
}

void LinkedHoverHost::paintEvent(QPaintEvent *)
{
    m_overlay->setGeometry(rect());
}

bool LinkedHoverHost::event(QEvent *event)
{
    if (event->type() == DSEnvironment::changedEvent() || event->type() == QEvent::ParentChange)
        attach();
    if (event->type() == QEvent::Resize) {
        m_overlay->setGeometry(rect());
        m_overlay->raise();
        static_cast<Overhang *>(m_ring)->setRectInHost(QRectF(rect()).adjusted(-3, -3, 3, 3));
    }
    return QWidget::event(event);
}

void LinkedHoverHost::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (m_center)
        m_center->enter(m_element.key);
}

void LinkedHoverHost::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (m_center)
        m_center->leave(m_element.key);
}

void LinkedHoverHost::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (m_center)
        m_center->focus(m_element.key);
    m_ring->update();
}

void LinkedHoverHost::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (m_center)
        m_center->blur(m_element.key);
    m_ring->update();
}

} // namespace quendle
