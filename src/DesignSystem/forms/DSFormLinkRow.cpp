#include "DesignSystem/forms/DSFormLinkRow.h"

#include <QPainter>
#include <cmath>

#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/forms/DSFormFold.h"
#include "DesignSystem/forms/DSFormRow.h"
#include "DesignSystem/tokens/DSChrome.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

DSFormLinkRow::DSFormLinkRow(const QString &label, const std::optional<QString> &detail,
                             const std::optional<QString> &hitKey, std::function<void()> action, QWidget *parent)
    : QAbstractButton(parent), m_label(label), m_detail(detail), m_hitKey(hitKey.value_or(label))
{
    setFont(DS::Chrome::Font::row());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(accessibilityLabel(label, detail));
    setAccessibleDescription(tr("Opens %1").arg(label));
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
    refresh();
}

QString DSFormLinkRow::accessibilityLabel(const QString &label, const std::optional<QString> &detail)
{
    return detail ? label + QStringLiteral(", ") + *detail : label;
}

double DSFormLinkRow::chevronSide() const
{
    return DSSymbols::side(DS::designSize(DS::Chrome::Font::caption()));
}

QSize DSFormLinkRow::sizeHint() const
{
    const QFontMetricsF fm(font());
    double w = 2 * DSFormRow::horizontalPadding + fm.horizontalAdvance(m_label) + spacing + chevronSide();
    if (m_detail)
        w += fm.horizontalAdvance(*m_detail) + spacing;
    return {int(std::ceil(w)), int(DSFormRow::minimumHeight)};
}

QRectF DSFormLinkRow::chevronRect() const
{
    const double side = chevronSide();
    return {width() - DSFormRow::horizontalPadding - side, (height() - side) / 2, side, side};
}

QRectF DSFormLinkRow::detailRect() const
{
    if (!m_detail)
        return {};
    const double w = QFontMetricsF(font()).horizontalAdvance(*m_detail);
    const QRectF chevron = chevronRect();
    const double left = std::max(labelRect().right() + spacing, chevron.left() - spacing - w);
    return {left, 0, std::max(0.0, chevron.left() - spacing - left), double(height())};
}

QRectF DSFormLinkRow::labelRect() const
{
    const double left = DSFormRow::horizontalPadding;
    const double w = QFontMetricsF(font()).horizontalAdvance(m_label);
    // The label keeps its width as long as the chevron leaves room for it.
    const double room = chevronRect().left() - spacing - left;
    return {left, 0, std::max(0.0, std::min(w, room)), double(height())};
}

void DSFormLinkRow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isDown())
        p.setOpacity(0.7);
    const QFontMetricsF fm(font());
    p.setFont(font());
    p.setPen(DS::Chrome::label());
    const QRectF lr = labelRect();
    p.drawText(lr, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               fm.elidedText(m_label, Qt::ElideRight, lr.width()));
    if (m_detail) {
        const QRectF dr = detailRect();
        p.setPen(DS::Chrome::secondaryLabel());
        p.drawText(dr, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                   fm.elidedText(*m_detail, Qt::ElideRight, dr.width()));
    }
    DSSymbols::paint(p, chevronRect(), QStringLiteral("chevron.right"), DS::Chrome::tertiaryLabel());
}

void DSFormLinkRow::refresh()
{
    const bool shown = FormFold::rowShownAt(this, {m_hitKey});
    m_folded = !shown;
    FormFold::setVisibility(this, shown);
}

bool DSFormLinkRow::event(QEvent *event)
{
    if (event->type() == DSEnvironment::changedEvent() || event->type() == QEvent::ParentChange)
        refresh();
    return QAbstractButton::event(event);
}

} // namespace quendle
