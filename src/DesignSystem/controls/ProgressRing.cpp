#include "DesignSystem/controls/ProgressRing.h"

#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "DesignSystem/tokens/DSColor.h"

namespace quendle {

ProgressRing::ProgressRing(double value, const QColor &tint, double size, QWidget *center, QWidget *parent)
    : QWidget(parent), m_value(value), m_tint(tint), m_size(size)
{
    setFixedSize(QSize(qRound(size), qRound(size)));
    if (center) {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(center, 0, Qt::AlignCenter);
    }
    setAccessibleDescription(spokenValue(value));
}

void ProgressRing::setValue(double value)
{
    m_value = value;
    setAccessibleDescription(spokenValue(value));
    update();
}

double ProgressRing::clamped(double value)
{
    if (std::isnan(value) || value <= 0)
        return 0;
    return std::min(value, 1.0);
}

double ProgressRing::lineWidth(double size)
{
    if (size >= 96)
        return 6;
    if (size >= 44)
        return 4;
    if (size >= 28)
        return 3;
    return 2;
}

QString ProgressRing::spokenValue(double value)
{
    return tr("%1 percent").arg(qint64(std::round(clamped(value) * 100)));
}

void ProgressRing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = lineWidth(m_size);
    const QRectF circle = QRectF(0, 0, m_size, m_size).adjusted(w / 2, w / 2, -w / 2, -w / 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(DS::Color::track, w, Qt::SolidLine, Qt::FlatCap));
    p.drawEllipse(circle);
    const double v = clamped(m_value);
    if (v <= 0)
        return;
    p.setPen(QPen(m_tint, w, Qt::SolidLine, Qt::RoundCap));
    // From twelve o'clock, clockwise (Qt's angles run counter-clockwise, in 1/16 degree).
    p.drawArc(circle, 90 * 16, -int(std::round(v * 360 * 16)));
}

} // namespace quendle
