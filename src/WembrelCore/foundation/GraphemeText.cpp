#include "WembrelCore/foundation/GraphemeText.h"

#include <QTextBoundaryFinder>

namespace quendle::GraphemeText {

namespace {
bool isAscii(const QString &text)
{
    for (QChar c : text) {
        // CR LF is one cluster, so it cannot take the fast path.
        if (c.unicode() >= 0x80 || c == u'\r')
            return false;
    }
    return true;
}
} // namespace

qsizetype count(const QString &text)
{
    if (isAscii(text))
        return text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype n = 0;
    while (finder.toNextBoundary() > 0)
        ++n;
    return n;
}

QString prefix(const QString &text, qsizetype n)
{
    if (n <= 0)
        return {};
    if (isAscii(text))
        return text.left(n);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype seen = 0;
    qsizetype position = 0;
    while (seen < n) {
        position = finder.toNextBoundary();
        if (position < 0)
            return text;
        ++seen;
    }
    return text.left(position);
}

QString truncated(const QString &text, qsizetype limit)
{
    if (count(text) <= limit)
        return text;
    return prefix(text, limit - 1) + QChar(0x2026);
}

} // namespace quendle::GraphemeText
