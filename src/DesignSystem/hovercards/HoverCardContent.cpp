#include "DesignSystem/hovercards/HoverCardContent.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace quendle {

namespace {
// Characters as a reader counts them (grapheme clusters), not UTF-16 units.
int characterCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}
} // namespace

HoverCardContent::HoverCardContent(const QString &title, const QList<Row> &rows, const std::optional<QString> &footnote)
    : title(title), rows(rows.mid(0, rowLimit)), footnote(footnote)
{
}

int HoverCardContent::estimatedLines(const QString &footnote)
{
    int lines = 0;
    for (const QString &piece : footnote.split(QLatin1Char('\n'))) {
        const int chars = characterCount(piece);
        lines += std::max(1, (chars + 35) / 36);
        if (lines >= footnoteLineLimit)
            return footnoteLineLimit;
    }
    return lines;
}

QSizeF HoverCardContent::estimatedSize() const
{
    double h = 44 + 25.0 * double(rows.size());
    if (footnote)
        h += 18.0 * estimatedLines(*footnote) + 4;
    return {240, h};
}

QString HoverCardContent::accessibilityText() const
{
    QStringList parts{title};
    for (const Row &row : rows)
        parts << row.label + QLatin1Char(' ') + row.value;
    if (footnote)
        parts << *footnote;
    return parts.join(QStringLiteral(", "));
}

} // namespace quendle
