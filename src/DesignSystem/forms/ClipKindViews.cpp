#include "DesignSystem/forms/ClipKindViews.h"

#include <QPainter>
#include <cmath>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/forms/DSAccessibility.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSMeasure.h"

namespace quendle {

QColor tint(ClipDisplayKind kind)
{
    namespace C = DS::Color::ClipType;
    switch (kind) {
    case ClipDisplayKind::text: return C::text;
    case ClipDisplayKind::richText: return C::richText;
    case ClipDisplayKind::code: return C::code;
    case ClipDisplayKind::link: return C::link;
    case ClipDisplayKind::image: return C::image;
    case ClipDisplayKind::files: return C::files;
    case ClipDisplayKind::color: return C::color;
    case ClipDisplayKind::email: return C::email;
    }
    return C::text;
}

DSKindTile::DSKindTile(const QString &symbol, const QColor &tint, double size, QWidget *parent)
    : QWidget(parent), m_symbol(symbol), m_tint(tint), m_size(size)
{
    setFixedSize(int(std::ceil(size)), int(std::ceil(size)));
    DSAccessibility::hide(this);
}

double DSKindTile::cornerRadius() const
{
    return DS::Radius::kindTile(m_size);
}

DS::FontToken DSKindTile::symbolFont() const
{
    return m_size > 28 ? DS::Font::symbolLarge : DS::Font::symbol;
}

void DSKindTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(0, 0, m_size, m_size);
    p.setPen(Qt::NoPen);
    p.setBrush(DS::withOpacity(m_tint, DS::Color::ClipType::tileFill));
    p.drawPath(DS::roundedRect(tile, cornerRadius()));
    const double side = DSSymbols::side(symbolFont().size);
    DSSymbols::paint(p, QRectF(tile.center() - QPointF(side / 2, side / 2), QSizeF(side, side)), m_symbol, m_tint);
}

DSColorSwatch::DSColorSwatch(const QColor &color, double size, QWidget *parent)
    : QWidget(parent), m_color(color), m_size(size)
{
    setFixedSize(int(std::ceil(size)), int(std::ceil(size)));
    DSAccessibility::hide(this);
}

double DSColorSwatch::cornerRadius() const
{
    return DS::Radius::kindTile(m_size);
}

void DSColorSwatch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(0, 0, m_size, m_size);
    p.setPen(Qt::NoPen);
    p.setBrush(m_color);
    p.drawPath(DS::roundedRect(tile, cornerRadius()));
    DS::strokeInside(p, tile, cornerRadius(), 1, DS::Color::ClipType::swatchStroke);
}

DSBadgeBase::DSBadgeBase(const QString &text, const QFont &font, const QColor &textColor, const QColor &fill,
                         double hPadding, bool capsule, QWidget *parent)
    : QWidget(parent), m_text(text), m_textColor(textColor), m_fill(fill), m_hPadding(hPadding), m_capsule(capsule)
{
    setFont(font);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text);
}

QSize DSBadgeBase::sizeHint() const
{
    const QFontMetricsF fm(font());
    return {int(std::ceil(fm.horizontalAdvance(m_text) + 2 * m_hPadding)), int(std::ceil(fm.height() + 2))};
}

void DSBadgeBase::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(rect());
    p.setPen(Qt::NoPen);
    p.setBrush(m_fill);
    p.drawPath(m_capsule ? DS::capsule(frame) : DS::roundedRect(frame, DS::Radius::badge));
    p.setPen(m_textColor);
    p.setFont(font());
    p.drawText(frame, Qt::AlignCenter | Qt::TextSingleLine, m_text);
}

DSKindBadge::DSKindBadge(const QString &text, const QColor &tint, QWidget *parent)
    : DSBadgeBase(text.toUpper(), DS::tracked(DS::Font::badge, DS::Font::badgeTracking), tint,
                  DS::withOpacity(tint, DS::Color::ClipType::badgeFill), 6, false, parent)
{
}

DSCodeBadge::DSCodeBadge(const QString &text, const QColor &tint, const QColor &fill, QWidget *parent)
    : DSBadgeBase(text, DS::Font::badgeMono, tint, fill, 5, false, parent)
{
}

namespace {
DS::FontToken countFont()
{
    DS::FontToken t = DS::Font::badge;
    t.digits = true;
    return t;
}
} // namespace

DSCountBadge::DSCountBadge(const QString &text, QWidget *parent)
    : DSBadgeBase(text, countFont(), DS::Color::ClipType::countLabel, DS::Color::ClipType::countFill, 4, true, parent)
{
    DSAccessibility::hide(this);
}

namespace {
DSPressStyle chipStyle(bool selected, double height, bool dense)
{
    if (selected)
        return DSPressStyle::primary(DS::Color::ClipType::chipSelected, height, false, dense);
    return DSPressStyle::of(DSPressStyle::Kind::chip, height, false, dense);
}
} // namespace

DSFilterChip::DSFilterChip(const QString &title, const std::optional<QColor> &dot,
                           const std::optional<QString> &symbol, std::optional<int> count, bool selected,
                           double height, bool dense, std::function<void()> action, QWidget *parent)
    : DSPressButton(chipStyle(selected, height, dense), parent), m_title(title), m_dot(dot), m_symbol(symbol),
      m_count(count), m_selected(selected)
{
    setText(title);
    setCheckable(true);
    setChecked(selected);
    setAccessibleName(accessibilityLabel(title, count));
    setToolTip(tr("Show %1").arg(title.toLower()));
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

QString DSFilterChip::accessibilityLabel(const QString &title, std::optional<int> count)
{
    return count ? title + QStringLiteral(", ") + QString::number(*count) : title;
}

QColor DSFilterChip::labelColor() const
{
    return m_selected ? DS::Color::ClipType::chipSelectedLabel : DS::resolve(DS::Color::panelSecondary, this);
}

QList<double> DSFilterChip::partWidths() const
{
    const QFontMetricsF fm(font());
    QList<double> parts;
    if (m_dot)
        parts << DS::Size::chipDot;
    if (m_symbol)
        parts << DSSymbols::side(DS::Font::micro.size);
    parts << fm.horizontalAdvance(m_title);
    if (m_count)
        parts << fm.horizontalAdvance(QString::number(*m_count));
    return parts;
}

QSizeF DSFilterChip::labelSize() const
{
    const QList<double> parts = partWidths();
    double w = spacing * (parts.size() - 1);
    for (double part : parts)
        w += part;
    return {w, QFontMetricsF(font()).height()};
}

void DSFilterChip::paintLabel(QPainter &painter, const QRectF &content, const QColor &)
{
    const QColor color = labelColor();
    const QList<double> widths = partWidths();
    double x = content.left() + std::max(0.0, (content.width() - labelSize().width()) / 2);
    const double cy = content.center().y();
    int i = 0;
    if (m_dot) {
        const double d = DS::Size::chipDot;
        painter.setPen(Qt::NoPen);
        painter.setBrush(*m_dot);
        painter.drawEllipse(QRectF(x, cy - d / 2, d, d));
        x += widths[i++] + spacing;
    }
    if (m_symbol) {
        const double side = widths[i++];
        DSSymbols::paint(painter, QRectF(x, cy - side / 2, side, side), *m_symbol, color);
        x += side + spacing;
    }
    painter.setPen(color);
    painter.setFont(font());
    const double titleWidth = widths[i++];
    painter.drawText(QRectF(x, content.top(), titleWidth + 1, content.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_title);
    x += titleWidth + spacing;
    if (m_count) {
        painter.drawText(QRectF(x, content.top(), widths[i] + 1, content.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QString::number(*m_count));
    }
}

} // namespace quendle
