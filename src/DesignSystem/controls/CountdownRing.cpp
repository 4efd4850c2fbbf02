#include "DesignSystem/controls/CountdownRing.h"

#include <QPainter>
#include <cmath>

#include "DesignSystem/tokens/AnimationClock.h"

namespace quendle {

CountdownRing::CountdownRing(const AlertCountdown &countdown, const QColor &color, double lineWidth, QWidget *parent)
    : QWidget(parent), m_countdown(countdown), m_color(color), m_lineWidth(lineWidth),
      m_now([] { return QDateTime::currentDateTimeUtc(); })
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    updateDrain();
}

CountdownRing::~CountdownRing()
{
    if (m_draining)
        AnimationClock::shared().release();
}

void CountdownRing::set(const AlertCountdown &countdown)
{
    if (countdown == m_countdown)
        return;
    m_countdown = countdown;
    updateDrain();
    update();
}

void CountdownRing::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void CountdownRing::setNow(std::function<QDateTime()> now)
{
    m_now = std::move(now);
    updateDrain();
    update();
}

double CountdownRing::fraction() const
{
    return m_countdown.fraction(m_now());
}

void CountdownRing::updateDrain()
{
    const bool drain = !m_countdown.isPaused() && m_countdown.deadline && fraction() > 0;
    if (drain == m_draining)
        return;
    m_draining = drain;
    AnimationClock &clock = AnimationClock::shared();
    if (drain) {
        clock.retain();
        connect(&clock, &AnimationClock::tick, this, [this] {
            update();
            if (fraction() <= 0)
                updateDrain();
        });
    } else {
        disconnect(&clock, &AnimationClock::tick, this, nullptr);
        clock.release();
    }
}

void CountdownRing::paintEvent(QPaintEvent *)
{
    const double f = fraction();
    const double r = std::min(width(), height()) * 0.5 - m_lineWidth / 2;
    if (f <= 0 || r <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_color, m_lineWidth, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = QRectF(rect()).center();
    const QRectF circle(c - QPointF(r, r), QSizeF(2 * r, 2 * r));
    if (f >= 1)
        p.drawEllipse(circle);
    else
        p.drawArc(circle, 90 * 16, -int(std::round(f * 360 * 16)));
}

} // namespace quendle
