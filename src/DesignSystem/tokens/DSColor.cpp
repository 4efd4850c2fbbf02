#include "DesignSystem/tokens/DSColor.h"

namespace quendle::DS {

namespace {
// Reads "#RRGGBB" (number signs trimmed from both ends only); 0xFFFFFF when unreadable.
unsigned readHex(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == u'#')
        ++start;
    while (end > start && text.at(end - 1) == u'#')
        --end;
    const QStringView digits = QStringView(text).mid(start, end - start);
    if (digits.size() != 6)
        return 0xFFFFFF;
    // Digits only (the standard integer reading also takes one leading "+");
    // no whitespace is skipped.
    unsigned value = 0;
    qsizetype i = 0;
    if (digits.at(0) == u'+')
        i = 1;
    if (i == digits.size())
        return 0xFFFFFF;
    for (; i < digits.size(); ++i) {
        const char16_t c = digits.at(i).unicode();
        int d = -1;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        if (d < 0)
            return 0xFFFFFF;
        value = value * 16 + unsigned(d);
    }
    return value;
}
} // namespace

QColor hex(const QString &text)
{
    return detail::rgba(readHex(text));
}

QList<int> rgb(const QString &text)
{
    const unsigned v = readHex(text);
    return {int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff)};
}

QColor withOpacity(const QColor &color, double opacity)
{
    QColor c = color;
    c.setAlphaF(float(color.alphaF() * opacity));
    return c;
}

} // namespace quendle::DS
