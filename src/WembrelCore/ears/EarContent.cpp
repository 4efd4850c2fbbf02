#include "WembrelCore/ears/EarContent.h"

#include "WembrelCore/ears/EarFit.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace quendle {

EarContent EarContent::make(Kind kind, const QString &t0, const QString &t1)
{
    EarContent c;
    c.kind = kind;
    c.text0 = t0;
    c.text1 = t1;
    return c;
}

EarContent EarContent::progress(double fraction)
{
    EarContent c = make(Kind::progress);
    c.number = fraction;
    return c;
}

EarContent EarContent::level(double value, bool muted)
{
    EarContent c = make(Kind::level);
    c.number = value;
    c.flag = muted;
    return c;
}

EarContent EarContent::dot(const QString &hex)
{
    EarContent c = make(Kind::dot);
    c.hex = hex;
    return c;
}

EarContent EarContent::battery(qint64 percent)
{
    EarContent c = make(Kind::battery);
    c.integer = percent;
    return c;
}

EarContent EarContent::progressPercent(double fraction)
{
    EarContent c = make(Kind::progressPercent);
    c.number = fraction;
    return c;
}

EarContent EarContent::tintedSymbolText(const QString &name, const QString &text, const QString &hex)
{
    EarContent c = make(Kind::tintedSymbolText, name, text);
    c.hex = hex;
    return c;
}

EarContent EarContent::tintedLabel(const QString &name, const QString &text, const QString &hex, bool mono)
{
    EarContent c = make(Kind::tintedLabel, name, text);
    c.hex = hex;
    c.flag = mono;
    return c;
}

EarContent EarContent::lyric(const QString &line, double seconds)
{
    EarContent c = make(Kind::lyric, line);
    c.number = seconds;
    return c;
}

EarContent EarContent::pair(const EarContent &first, const EarContent &second)
{
    EarContent c = make(Kind::pair);
    c.m_pair = std::make_shared<const std::pair<EarContent, EarContent>>(first, second);
    return c;
}

EarContent EarContent::charge(qint64 percent, const QString &state)
{
    EarContent c = make(Kind::charge, {}, state);
    c.integer = percent;
    return c;
}

EarContent EarContent::buds(const QString &model)
{
    return make(Kind::buds, {}, model);
}

QString EarContent::transitionKey() const
{
    switch (kind) {
    case Kind::symbol:
    case Kind::symbolText:
    case Kind::artwork:
    case Kind::tintedLabel:
        return enumName(kind) + u':' + text0;
    case Kind::tintedSymbolText:
        return QStringLiteral("symbolText:") + text0; // the same shape as a plain symbol text
    case Kind::dot:
        return QStringLiteral("dot:") + hex;
    case Kind::pair:
        return QStringLiteral("pair:") + (first() ? first()->transitionKey() : QString()) + u'|' +
               (second() ? second()->transitionKey() : QString());
    default:
        return enumName(kind);
    }
}

namespace {

int characterCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace

EarContent EarContent::fitted(double width) const
{
    if (kind == Kind::lyric)
        return width < EarFit::lyricMinimum ? bars() : *this;
    if (width >= EarFit::smallForm)
        return *this;
    switch (kind) {
    case Kind::text:
    case Kind::secondaryText:
        return width - EarFit::textInset >= EarFit::charWidth * characterCount(text0) ? *this : none();
    case Kind::symbolText: return symbol(text0);
    case Kind::battery: return progress(double(std::clamp<qint64>(integer, 0, 100)) / 100.0);
    case Kind::progressPercent: return progress(number);
    case Kind::tintedSymbolText: return tintedSymbolText(text0, {}, hex);
    case Kind::tintedLabel: return tintedLabel(text0, {}, hex, flag);
    default: return *this;
    }
}

bool operator==(const EarContent &a, const EarContent &b)
{
    if (a.kind != b.kind || a.text0 != b.text0 || a.text1 != b.text1 || a.hex != b.hex || a.integer != b.integer ||
        a.flag != b.flag || !(a.number == b.number))
        return false;
    if (a.kind != EarContent::Kind::pair)
        return true;
    if (a.m_pair == b.m_pair)
        return true;
    if (!a.m_pair || !b.m_pair)
        return false;
    return a.m_pair->first == b.m_pair->first && a.m_pair->second == b.m_pair->second;
}

} // namespace quendle
