#include "DesignSystem/forms/DSMenuLabel.h"

#include <QMenu>
#include <QPainter>
#include <cmath>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

DSMenuLabel::DSMenuLabel(const QString &title, const std::optional<QString> &symbol, bool prominent, QWidget *parent)
    : QAbstractButton(parent), m_title(title), m_symbol(symbol), m_prominent(prominent)
{
    setText(title);
    setAccessibleName(title);
    setFont(titleFont());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QColor DSMenuLabel::foreground() const
{
    return m_prominent ? DS::Color::onAccent : DS::Color::primary;
}

QColor DSMenuLabel::fill() const
{
    return m_prominent ? DS::Color::accentFill : DS::Color::control;
}

QFont DSMenuLabel::titleFont() const
{
    return m_prominent ? DS::Font::headline : DS::Font::captionStrong;
}

double DSMenuLabel::symbolSide() const
{
    return m_symbol ? DSSymbols::side(DS::Font::symbolSmall.size) : 0;
}

double DSMenuLabel::chevronSide() const
{
    return DSSymbols::side(chevronPointSize);
}

QSize DSMenuLabel::sizeHint() const
{
    double w = 2 * padding + QFontMetricsF(font()).horizontalAdvance(m_title) + spacing + chevronSide();
    if (m_symbol)
        w += symbolSide() + spacing;
    return {int(std::ceil(w)), int(labelHeight)};
}

QRectF DSMenuLabel::symbolRect() const
{
    if (!m_symbol)
        return {};
    return {padding, (labelHeight - symbolSide()) / 2, symbolSide(), symbolSide()};
}

QRectF DSMenuLabel::chevronRect() const
{
    return {width() - padding - chevronSide(), (labelHeight - chevronSide()) / 2, chevronSide(), chevronSide()};
}

QRectF DSMenuLabel::titleRect() const
{
    const double left = padding + (m_symbol ? symbolSide() + spacing : 0);
    return {left, 0, std::max(0.0, chevronRect().left() - spacing - left), labelHeight};
}

bool DSMenuLabel::hitButton(const QPoint &pos) const
{
    return DS::capsule(QRectF(rect())).contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void DSMenuLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isDown())
        p.setOpacity(0.85);
    p.setPen(Qt::NoPen);
    p.setBrush(fill());
    p.drawPath(DS::capsule(QRectF(rect())));
    const QColor fg = foreground();
    if (m_symbol)
        DSSymbols::paint(p, symbolRect(), *m_symbol, fg);
    p.setPen(fg);
    p.setFont(font());
    const QRectF tr = titleRect();
    p.drawText(tr, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QFontMetricsF(font()).elidedText(m_title, Qt::ElideRight, tr.width()));
    DSSymbols::paint(p, chevronRect(), QStringLiteral("chevron.down"), DS::withOpacity(fg, 0.6));
}

void dsMenu(DSMenuLabel *label, QMenu *menu)
{
    label->setFixedSize(label->sizeHint());
    QObject::connect(label, &QAbstractButton::clicked, menu,
                     [label, menu] { menu->popup(label->mapToGlobal(QPoint(0, label->height()))); });
}

} // namespace quendle
