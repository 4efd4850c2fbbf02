#include "DesignSystem/hovercards/HoverCardView.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/hovercards/HoverCardContent.h"
#include "DesignSystem/surfaces/DSThemedSurface.h"
#include "DesignSystem/surfaces/NotchSurfaceBackground.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

namespace {
QList<KeyValueList::Row> rowsOf(const HoverCardContent &content)
{
    QList<KeyValueList::Row> rows;
    for (const auto &row : content.rows)
        rows.append({row.label, row.value});
    return rows;
}

double fontLineHeight(const QFont &font)
{
    return std::ceil(QFontMetricsF(font).height());
}

// The footnote broken into lines of a width, at most `limit`; the last one is
// shortened when text remains.
QStringList wrap(const QString &text, const QFont &font, double width, int limit)
{
    if (text.isEmpty())
        return {QString()};
    QString t = text;
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(t, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    while (lines.size() < limit) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const int start = line.textStart();
        const int end = start + line.textLength();
        if (lines.size() == limit - 1 && end < t.size()) {
            QString rest = t.mid(start);
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            lines << QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
            break;
        }
        QString piece = t.mid(start, end - start);
        while (piece.endsWith(QChar::LineSeparator))
            piece.chop(1);
        lines << piece;
    }
    layout.endLayout();
    return lines;
}
} // namespace

DSHoverCard::DSHoverCard(const QString &title, const QList<KeyValueList::Row> &rows,
                         const std::optional<QString> &footnote, QWidget *parent)
    : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMinimumWidth(int(minWidth));
    setMaximumWidth(int(maxWidth));
    setContent(title, rows, footnote);
}

DSHoverCard::DSHoverCard(const HoverCardContent &content, QWidget *parent)
    : DSHoverCard(content.title, rowsOf(content), content.footnote, parent)
{
}

void DSHoverCard::setContent(const QString &title, const QList<KeyValueList::Row> &rows,
                             const std::optional<QString> &footnote)
{
    m_title = title;
    m_rows = rows.mid(0, 4);
    m_footnote = footnote;
    // One element for screen readers, the same text the anchor carries as its hint.
    QList<HoverCardContent::Row> spokenRows;
    for (const auto &row : m_rows)
        spokenRows.append({row.label, row.value});
    setAccessibleName(HoverCardContent(title, spokenRows, footnote).accessibilityText());
    updateGeometry();
    update();
}

DSHoverCard::Layout DSHoverCard::layoutFor(double width) const
{
    Layout l;
    const double inner = std::max(0.0, width - 2 * padding);
    double y = padding;
    const QFontMetricsF tm(DS::Font::titleS);
    l.shownTitle = tm.horizontalAdvance(m_title) <= inner ? m_title : tm.elidedText(m_title, Qt::ElideRight, inner);
    l.title = QRectF(padding, y, inner, fontLineHeight(DS::Font::titleS));
    y = l.title.bottom();
    if (!m_rows.isEmpty()) {
        y += spacing;
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            l.rows.append(QRectF(padding, y, inner, KeyValueList::rowHeight()));
            y += KeyValueList::rowHeight() + (i + 1 < m_rows.size() ? KeyValueList::spacing : 0);
        }
    }
    if (m_footnote) {
        y += spacing;
        l.footnoteLines = wrap(*m_footnote, DS::Font::footnote, inner, 4);
        l.footnote = QRectF(padding, y, inner, double(l.footnoteLines.size()) * fontLineHeight(DS::Font::footnote));
        y = l.footnote.bottom();
    }
    l.height = std::ceil(y + padding);
    return l;
}

int DSHoverCard::heightForWidth(int width) const
{
    return int(layoutFor(std::clamp(double(width), minWidth, maxWidth)).height);
}

QSize DSHoverCard::sizeHint() const
{
    double natural = QFontMetricsF(DS::Font::titleS).horizontalAdvance(m_title);
    natural = std::max(natural, KeyValueList::idealWidth(m_rows));
    if (m_footnote)
        for (const QString &piece : m_footnote->split(QLatin1Char('\n')))
            natural = std::max(natural, QFontMetricsF(DS::Font::footnote).horizontalAdvance(piece));
    const double w = std::clamp(std::ceil(natural + 2 * padding), minWidth, maxWidth);
    return {int(w), heightForWidth(int(w))};
}

QSize DSHoverCard::minimumSizeHint() const
{
    return {int(minWidth), heightForWidth(int(maxWidth))};
}

void DSHoverCard::setPresentation(double scale, double opacity)
{
    if (scale == m_scale && opacity == m_opacity)
        return;
    m_scale = scale;
    m_opacity = opacity;
    update();
}

void DSHoverCard::paintShadow(QPainter &painter, const QRectF &card, double opacity)
{
    if (opacity <= 0)
        return;
    paintDropShadow(painter, DS::roundedRect(card, radius), DS::Color::black(0.35 * opacity), 8, QPointF(0, 4));
}

void DSHoverCard::paintEvent(QPaintEvent *)
{
    if (m_opacity <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(m_opacity);
    const QPointF centre = QRectF(rect()).center();
    p.translate(centre);
    p.scale(m_scale, m_scale);
    p.translate(-centre);

    const QRectF r(rect());
    DSThemedSurface::paint(p, DS::roundedRect(r, radius), DS::Color::dockTint, this);
    DS::strokeInside(p, r, radius, 1, DS::resolve(DS::Color::cardStroke, this));

    const Layout l = layoutFor(width());
    p.setFont(DS::Font::titleS);
    p.setPen(DS::Color::primary);
    p.drawText(l.title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, l.shownTitle);
    for (qsizetype i = 0; i < l.rows.size(); ++i)
        KeyValueList::paintRow(p, m_rows[i], l.rows[i]);
    if (m_footnote) {
        p.setFont(DS::Font::footnote);
        p.setPen(DS::Color::secondary);
        const double lh = fontLineHeight(DS::Font::footnote);
        for (qsizetype i = 0; i < l.footnoteLines.size(); ++i)
            p.drawText(QRectF(l.footnote.left(), l.footnote.top() + double(i) * lh, l.footnote.width(), lh),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, l.footnoteLines[i]);
    }
}

} // namespace quendle
