#include "DesignSystem/controls/BrandStatusMark.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>

#include "DesignSystem/controls/BrandMark.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/controls/Overhang.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

BrandStatusMark::BrandStatusMark(const std::optional<Brand> &brand, const QString &symbol,
                                 const std::optional<QColor> &status, QWidget *parent)
    : QWidget(parent), m_brand(brand), m_symbol(symbol), m_status(status)
{
    setFixedSize(int(side), int(side));
    DS::setDecorative(this);
    if (m_status) {
        const QColor fill = *m_status;
        QPointer<BrandStatusMark> self(this);
        m_dot = new Overhang(this, dotRect().adjusted(-ring, -ring, ring, ring), [fill, self](QPainter &p, const QRectF &r) {
            const QRectF circle = r.adjusted(ring, ring, -ring, -ring);
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            p.drawEllipse(circle);
            // The ring in the card's colour, centred on the dot's edge.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(self ? DS::resolve(DS::Color::card, self) : DS::Color::card.black, ring));
            p.drawEllipse(circle);
        });
    }
}

QRectF BrandStatusMark::dotRect() const
{
    if (!m_status)
        return {};
    return {side - dot + offset, side - dot + offset, dot, dot};
}

void BrandStatusMark::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF square(0, 0, side, side);
    if (m_brand) {
        BrandMark::paint(p, square, *m_brand, BrandMark::Style::tile);
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(DS::Color::control);
    p.drawPath(DS::roundedRect(square, 7));
    const double glyph = DSSymbols::side(DS::Font::symbol.size);
    DSSymbols::paint(p, QRectF(square.center() - QPointF(glyph / 2, glyph / 2), QSizeF(glyph, glyph)), m_symbol,
                     DS::Color::secondary);
}

JoinLabel::JoinLabel(MeetingLink::Service service, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    std::optional<Brand> brand;
    switch (service) {
    case MeetingLink::Service::zoom: brand = Brand::zoom; break;
    case MeetingLink::Service::meet: brand = Brand::meet; break;
    case MeetingLink::Service::teams: brand = Brand::teams; break;
    case MeetingLink::Service::webex: break;
    }
    if (brand) {
        m_icon = new BrandMark(*brand, 14, BrandMark::Style::bare);
    } else {
        // Sized by the surrounding font, coloured by the surrounding text colour.
        m_symbol = new DSSymbol(QStringLiteral("video.fill"));
        m_icon = m_symbol;
    }
    DS::setDecorative(m_icon);
    layout->addWidget(m_icon, 0, Qt::AlignVCenter);
    m_title = new DSLabel(tr("Join"));
    layout->addWidget(m_title, 0, Qt::AlignVCenter);
    setAccessibleName(tr("Join on ") + spokenName(service));
    follow();
}

void JoinLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        follow();
    QWidget::changeEvent(event);
}

// The button that holds the label decides its font and colour.
void JoinLabel::follow()
{
    const QColor ink = palette().color(QPalette::WindowText);
    m_title->setDSFont(font());
    m_title->setColor(ink);
    if (m_symbol) {
        m_symbol->setDSFont(font());
        m_symbol->setColor(ink);
    }
}

QString JoinLabel::spokenName(MeetingLink::Service service)
{
    switch (service) {
    case MeetingLink::Service::zoom: return QStringLiteral("Zoom");
    case MeetingLink::Service::meet: return QStringLiteral("Google Meet");
    case MeetingLink::Service::teams: return QStringLiteral("Teams");
    case MeetingLink::Service::webex: return QStringLiteral("Webex");
    }
    return {};
}

} // namespace quendle
