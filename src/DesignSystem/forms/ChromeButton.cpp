#include "DesignSystem/forms/ChromeButton.h"

#include <QPainter>
#include <cmath>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/tokens/DSChrome.h"
#include "DesignSystem/tokens/DSColor.h"

namespace quendle {

ChromeButton::ChromeButton(const QString &title, Kind kind, QWidget *parent) : QAbstractButton(parent), m_kind(kind)
{
    setText(title);
    setAccessibleName(title);
    setFont(kind == Kind::link ? DS::Chrome::Font::caption() : DS::Chrome::Font::row());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ChromeButton::setMinimumLabelWidth(double width)
{
    m_minLabelWidth = width;
    updateGeometry();
}

QColor ChromeButton::labelColor() const
{
    switch (m_kind) {
    case Kind::prominent: return DS::Chrome::onAccent();
    case Kind::link: return DS::Chrome::accent();
    case Kind::standard: return DS::Chrome::label();
    }
    return DS::Chrome::label();
}

QColor ChromeButton::fillColor() const
{
    switch (m_kind) {
    case Kind::prominent: return m_hovered ? DS::brighter(DS::Chrome::accent(), 0.06) : DS::Chrome::accent();
    case Kind::standard: return DS::Chrome::isDark() ? DS::withOpacity(DS::Chrome::label(), m_hovered ? 0.2 : 0.14)
                                                     : (m_hovered ? DS::Chrome::window() : DS::Chrome::group());
    case Kind::link: return Qt::transparent;
    }
    return Qt::transparent;
}

QSize ChromeButton::sizeHint() const
{
    const QFontMetricsF fm(font());
    const double label = std::max(fm.horizontalAdvance(text()), m_minLabelWidth);
    if (m_kind == Kind::link)
        return {int(std::ceil(label)), int(std::ceil(fm.height()))};
    return {int(std::ceil(label + 2 * padding)), int(controlHeight)};
}

void ChromeButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        p.setOpacity(0.45);
    else if (isDown())
        p.setOpacity(0.8);
    const QRectF frame(rect());
    if (m_kind != Kind::link) {
        p.setPen(Qt::NoPen);
        p.setBrush(fillColor());
        p.drawPath(DS::roundedRect(frame, 7));
        if (m_kind == Kind::standard)
            DS::strokeInside(p, frame, 7, 0.5, DS::Chrome::separator());
    }
    QFont f = font();
    if (m_kind == Kind::link)
        f.setUnderline(m_hovered);
    p.setFont(f);
    p.setPen(labelColor());
    p.drawText(frame, Qt::AlignCenter | Qt::TextSingleLine, text());
}

void ChromeButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    m_hovered = true;
    update();
}

void ChromeButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    m_hovered = false;
    update();
}

} // namespace quendle
