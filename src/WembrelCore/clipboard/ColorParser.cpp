#include "WembrelCore/clipboard/ColorParser.h"

#include "WembrelCore/clipboard/ClipTrim.h"

#include <QRegularExpression>
#include <QStringList>

#include <charconv>
#include <cmath>

namespace quendle::ColorParser {

namespace {

// Decimal floating-point text in the C locale: sign and fraction allowed, nothing around it.
std::optional<double> number(const QString &piece)
{
    if (piece.isEmpty())
        return std::nullopt;
    for (QChar c : piece) {
        if (c.unicode() >= 0x80)
            return std::nullopt;
    }
    const QByteArray bytes = piece.toLatin1();
    const char *begin = bytes.constData();
    const char *end = begin + bytes.size();
    if (*begin == '+' && ++begin != end && *begin == '-')
        return std::nullopt;
    if (begin == end || *begin == ' ')
        return std::nullopt;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> inRange(const QString &piece, double low, double high)
{
    const auto n = number(piece);
    if (!n || *n < low || *n > high)
        return std::nullopt;
    return n;
}

std::optional<double> percent(const QString &piece)
{
    if (!piece.endsWith(u'%'))
        return std::nullopt;
    return inRange(piece.chopped(1), 0, 100);
}

std::optional<double> opacity(const QStringList &pieces)
{
    if (pieces.size() == 3)
        return 1.0;
    const QString &piece = pieces.at(3);
    if (piece.endsWith(u'%')) {
        const auto p = percent(piece);
        return p ? std::optional<double>(*p / 100) : std::nullopt;
    }
    return inRange(piece, 0, 1);
}

std::optional<QStringList> functional(const QString &text, std::initializer_list<const char16_t *> names)
{
    const qsizetype open = text.indexOf(u'(');
    if (open < 0 || !text.endsWith(u')'))
        return std::nullopt;
    const QString name = text.left(open);
    bool named = false;
    for (const char16_t *n : names)
        named = named || name == QStringView(n);
    if (!named || text.size() - 1 < open + 1)
        return std::nullopt;
    static const QRegularExpression separators(QStringLiteral("[, /]"));
    const QStringList pieces = text.mid(open + 1, text.size() - open - 2).split(separators, Qt::SkipEmptyParts);
    if (pieces.size() != 3 && pieces.size() != 4)
        return std::nullopt;
    return pieces;
}

std::optional<RGBA> hex(const QString &digits)
{
    const qsizetype n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return std::nullopt;
    for (QChar c : digits) {
        if (!isxdigit(c.unicode()) || c.unicode() >= 0x80)
            return std::nullopt;
    }
    QString full;
    if (n <= 4) {
        for (QChar c : digits)
            full.append(c).append(c);
    } else {
        full = digits;
    }
    bool ok = false;
    const quint64 value = full.toULongLong(&ok, 16);
    if (!ok)
        return std::nullopt;
    const auto byteAt = [&](int index) { return double((value >> (8 * (full.size() / 2 - 1 - index))) & 0xFF) / 255; };
    RGBA c { byteAt(0), byteAt(1), byteAt(2), 1 };
    if (full.size() == 8)
        c.a = byteAt(3);
    return c;
}

} // namespace

std::optional<RGBA> parse(const QString &input)
{
    const QString text = ClipTrim::spaces(input).toLower();
    if (text.startsWith(u'#'))
        return hex(text.mid(1));
    if (text.startsWith(u"rgb")) {
        const auto pieces = functional(text, { u"rgb", u"rgba" });
        if (!pieces)
            return std::nullopt;
        RGBA c;
        double *channels[] = { &c.r, &c.g, &c.b };
        for (int i = 0; i < 3; ++i) {
            const auto v = inRange(pieces->at(i), 0, 255);
            if (!v)
                return std::nullopt;
            *channels[i] = *v / 255;
        }
        const auto a = opacity(*pieces);
        if (!a)
            return std::nullopt;
        c.a = *a;
        return c;
    }
    if (text.startsWith(u"hsl")) {
        const auto pieces = functional(text, { u"hsl", u"hsla" });
        if (!pieces)
            return std::nullopt;
        const auto h = number(QString(pieces->at(0)).remove(QStringLiteral("deg")));
        const auto s = percent(pieces->at(1));
        const auto l = percent(pieces->at(2));
        const auto a = opacity(*pieces);
        if (!h || !s || !l || !a)
            return std::nullopt;
        const RGB rgb = hslToRGB(*h, *s / 100, *l / 100);
        return RGBA { rgb.r, rgb.g, rgb.b, *a };
    }
    return std::nullopt;
}

RGB hslToRGB(double h, double s, double l)
{
    const double hue = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0);
    if (s <= 0)
        return { l, l, l };
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    const double t = hue / 360;
    const auto channel = [&](double x) {
        if (x < 0)
            x += 1;
        if (x > 1)
            x -= 1;
        if (x < 1.0 / 6)
            return p + (q - p) * 6 * x;
        if (x < 0.5)
            return q;
        if (x < 2.0 / 3)
            return p + (q - p) * (2.0 / 3 - x) * 6;
        return p;
    };
    return { channel(t + 1.0 / 3), channel(t), channel(t - 1.0 / 3) };
}

} // namespace quendle::ColorParser
