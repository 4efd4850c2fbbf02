#include "DesignSystem/gauges/EventToast.h"

#include <QHBoxLayout>
#include <QPainter>
#include <cmath>

#include "DesignSystem/controls/BrandMark.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

DSBatteryRing::DSBatteryRing(int percent, double size, QWidget *parent)
    : QWidget(parent), m_percent(std::clamp(percent, 0, 100)), m_size(size)
{
    setFixedSize(QSize(int(std::ceil(size)), int(std::ceil(size))));
    setAccessibleName(tr("Battery"));
    setAccessibleDescription(spokenValue(m_percent));
}

QColor DSBatteryRing::tint(int percent)
{
    if (percent >= 50)
        return DS::Color::ok;
    if (percent >= 20)
        return DS::Color::warn;
    return DS::Color::error;
}

QString DSBatteryRing::spokenValue(int percent)
{
    return tr("%1 percent").arg(percent);
}

QSize DSBatteryRing::sizeHint() const
{
    return {int(std::ceil(m_size)), int(std::ceil(m_size))};
}

void DSBatteryRing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double lw = lineWidth();
    const QRectF square((width() - m_size) / 2, (height() - m_size) / 2, m_size, m_size);
    const QRectF circle = square.adjusted(lw / 2, lw / 2, -lw / 2, -lw / 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(DS::Color::track, lw, Qt::SolidLine, Qt::FlatCap));
    p.drawEllipse(circle);
    if (m_percent <= 0)
        return;
    p.setPen(QPen(color(), lw, Qt::SolidLine, Qt::RoundCap));
    // From twelve o'clock, clockwise (Qt's angles run counter-clockwise, in 1/16 degree).
    p.drawArc(circle, 90 * 16, -int(std::round(m_percent / 100.0 * 360 * 16)));
}

DSEventToastEar::DSEventToastEar(std::optional<Brand> brand, const QString &symbol, const QString &text,
                                 std::optional<int> battery, QWidget *parent)
    : QWidget(parent), m_text(new DSLabel(text))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(spacing));
    QStringList spoken;
    if (brand) {
        m_brand = new BrandMark(*brand, markSize, BrandMark::Style::bare);
        layout->addWidget(m_brand, 0, Qt::AlignVCenter);
        spoken << title(*brand);
    } else {
        m_symbol = new DSSymbol(symbol);
        m_symbol->setDSFont(DS::Font::symbol);
        m_symbol->setColor(DS::Color::primary);
        layout->addWidget(m_symbol, 0, Qt::AlignVCenter);
    }
    m_text->setDSFont(DS::Font::ear);
    m_text->setColor(DS::Color::primary);
    layout->addWidget(m_text, 1, Qt::AlignVCenter);
    spoken << text;
    if (battery) {
        m_ring = new DSBatteryRing(*battery, markSize);
        // A reading past full (or below empty) is shown as the ring shows it.
        m_batteryText = new DSLabel(QStringLiteral("%1%").arg(m_ring->percent()));
        m_batteryText->setDSFont(DS::Font::ear);
        m_batteryText->setColor(DS::Color::secondary);
        m_batteryText->setElide(Qt::ElideNone);
        layout->addWidget(m_ring, 0, Qt::AlignVCenter);
        layout->addWidget(m_batteryText, 0, Qt::AlignVCenter);
        spoken << m_ring->accessibleName() << m_ring->accessibleDescription() << m_batteryText->text();
    }
    setAccessibleName(spoken.join(QStringLiteral(", ")));
}

} // namespace quendle
