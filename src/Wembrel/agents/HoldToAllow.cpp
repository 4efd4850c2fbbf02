#include "Wembrel/agents/HoldToAllow.h"

#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quendle {

void HoldToAllowState::press(double at, QPointF point)
{
    holding = true;
    start = at;
    origin = point;
}

bool HoldToAllowState::move(QPointF point)
{
    if (!holding)
        return false;
    const QPointF d = point - origin;
    if (std::hypot(d.x(), d.y()) > maxTravel) {
        holding = false;
        return false;
    }
    return true;
}

bool HoldToAllowState::tick(double at)
{
    if (!holding || at - start < duration)
        return false;
    holding = false;
    return true;
}

double HoldToAllowState::fill(double at, bool reduceMotion) const
{
    if (!holding)
        return 0;
    if (reduceMotion)
        return 1;
    return std::clamp((at - start) / duration, 0.0, 1.0);
}

namespace {

// One element for assistive technologies, with the named action "Allow" in place of the hold.
class HoldToAllowAccessible : public QAccessibleWidget {
public:
    explicit HoldToAllowAccessible(HoldToAllow *control) : QAccessibleWidget(control, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return HoldToAllow::text;
        if (t == QAccessible::Help)
            return HoldToAllow::help;
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {HoldToAllow::allowAction}; }
    void doAction(const QString &name) override
    {
        if (name == HoldToAllow::allowAction)
            static_cast<HoldToAllow *>(widget())->accessibleAllow();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *holdToAllowAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("quendle::HoldToAllow") && object && object->isWidgetType())
        return new HoldToAllowAccessible(static_cast<HoldToAllow *>(object));
    return nullptr;
}

} // namespace

HoldToAllow::HoldToAllow(std::function<void()> action, QWidget *parent) : QWidget(parent), m_action(std::move(action))
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(holdToAllowAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    m_clock.start();
    m_timer.setInterval(16);
    connect(&m_timer, &QTimer::timeout, this, &HoldToAllow::tick);
    setAccessibleName(text);
    setToolTip(help);
    setFixedHeight(int(controlHeight));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize HoldToAllow::sizeHint() const
{
    const QFontMetricsF metrics(DS::Font::captionStrong.font());
    return QSize(int(std::ceil(metrics.horizontalAdvance(text) + 2 * inset)), int(controlHeight));
}

double HoldToAllow::now() const
{
    return double(m_clock.nsecsElapsed()) / 1e9;
}

void HoldToAllow::accessibleAllow()
{
    if (m_action)
        m_action();
}

void HoldToAllow::tick()
{
    if (m_state.tick(now())) {
        m_timer.stop();
        update();
        if (m_action)
            m_action();
        return;
    }
    update();
}

void HoldToAllow::mousePressEvent(QMouseEvent *event)
{
    QPainterPath capsule;
    capsule.addRoundedRect(QRectF(rect()), controlHeight / 2, controlHeight / 2);
    if (event->button() != Qt::LeftButton || !capsule.contains(event->position()))
        return;
    m_state.press(now(), event->position());
    m_timer.start();
    update();
}

void HoldToAllow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_state.holding && !m_state.move(event->position())) {
        m_timer.stop();
        update();
    }
}

void HoldToAllow::mouseReleaseEvent(QMouseEvent *)
{
    m_state.release();
    m_timer.stop();
    update();
}

void HoldToAllow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(DS::Color::errorFill);
    const QRectF frame(rect());
    const double radius = frame.height() / 2;
    p.drawRoundedRect(frame, radius, radius);
    const double width = frame.width() * m_state.fill(now(), m_reduceMotion);
    if (width > 0) {
        p.setClipRect(QRectF(frame.left(), frame.top(), width, frame.height()));
        p.drawRoundedRect(frame, radius, radius);
        p.setClipping(false);
    }
    p.setFont(DS::Font::captionStrong.font());
    p.setPen(DS::Color::errorLabel);
    p.drawText(frame.adjusted(inset, 0, -inset, 0), Qt::AlignCenter, text);
}

} // namespace quendle
