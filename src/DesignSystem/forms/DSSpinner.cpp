#include "DesignSystem/forms/DSSpinner.h"

#include <QPainter>
#include <cmath>

#include "DesignSystem/tokens/AnimationClock.h"
#include "DesignSystem/tokens/DSChrome.h"

namespace quendle {

DSSpinner::DSSpinner(double side, QWidget *parent) : QWidget(parent)
{
    setFixedSize(int(side), int(side));
}

DSSpinner::~DSSpinner()
{
    setSpinning(false);
}

double DSSpinner::angle() const
{
    return std::fmod(AnimationClock::shared().now() * turnsPerSecond * 360.0, 360.0);
}

void DSSpinner::setSpinning(bool spinning)
{
    if (spinning == m_spinning)
        return;
    m_spinning = spinning;
    AnimationClock &clock = AnimationClock::shared();
    if (spinning) {
        clock.retain();
        connect(&clock, &AnimationClock::tick, this, qOverload<>(&QWidget::update));
    } else {
        disconnect(&clock, &AnimationClock::tick, this, nullptr);
        clock.release();
    }
}

void DSSpinner::showEvent(QShowEvent *)
{
    setSpinning(true);
}

void DSSpinner::hideEvent(QHideEvent *)
{
    setSpinning(false);
}

void DSSpinner::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = 2;
    const QRectF r = QRectF(rect()).adjusted(w, w, -w, -w);
    p.setPen(QPen(DS::Chrome::tertiaryLabel(), w));
    p.drawEllipse(r);
    p.setPen(QPen(DS::Chrome::secondaryLabel(), w, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(r, int(-angle() * 16), 100 * 16);
}

} // namespace quendle
