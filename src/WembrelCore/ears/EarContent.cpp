#include "WembrelCore/ears/EarContent.h"

#include "WembrelCore/ears/EarFit.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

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

EarContent EarContent::holdRing(const QString &label, double seconds)
{
    EarContent c = make(Kind::holdRing, label);
    c.number = seconds;
    return c;
}

EarContent EarContent::charge(qint64 percent, ChargeState state)
{
    EarContent c = make(Kind::charge);
    c.integer = percent;
    c.chargeState = state;
    return c;
}

EarContent EarContent::buds(const AccessoryBatteryReading &reading, const QString &model)
{
    EarContent c = make(Kind::buds, {}, model);
    c.reading = reading;
    return c;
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

namespace {

bool earTextsEqual(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    if (a.size() == 0 || b.size() == 0)
        return false;
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

} // namespace

bool operator==(const EarContent &a, const EarContent &b)
{
    if (a.kind != b.kind || a.integer != b.integer || a.flag != b.flag || !(a.number == b.number) ||
        a.chargeState != b.chargeState || !(a.reading == b.reading) || !earTextsEqual(a.text0, b.text0) ||
        !earTextsEqual(a.text1, b.text1) || !earTextsEqual(a.hex, b.hex))
        return false;
    if (a.kind != EarContent::Kind::pair)
        return true;
    if (a.m_pair == b.m_pair)
        return true;
    if (!a.m_pair || !b.m_pair)
        return false;
    return a.m_pair->first == b.m_pair->first && a.m_pair->second == b.m_pair->second;
}

// --- JSON ---

namespace {

// Which payload members a case carries, in payload order.
enum class EarSlot { text0, text1, hex, number, integer, flag, charge, reading, pairFirst, pairSecond };

struct EarMember {
    const char *name;
    EarSlot slot;
};

QList<EarMember> earMembersOf(EarContent::Kind kind)
{
    using K = EarContent::Kind;
    using S = EarSlot;
    switch (kind) {
    case K::none:
    case K::bars: return {};
    case K::symbol:
    case K::text:
    case K::secondaryText: return {{"_0", S::text0}};
    case K::symbolText: return {{"_0", S::text0}, {"_1", S::text1}};
    case K::artwork: return {{"key", S::text0}};
    case K::progress:
    case K::progressPercent: return {{"_0", S::number}};
    case K::level: return {{"_0", S::number}, {"muted", S::flag}};
    case K::dot: return {{"hex", S::hex}};
    case K::battery: return {{"_0", S::integer}};
    case K::holdRing:
    case K::lyric: return {{"_0", S::text0}, {"seconds", S::number}};
    case K::tintedSymbolText: return {{"_0", S::text0}, {"_1", S::text1}, {"hex", S::hex}};
    case K::tintedLabel: return {{"_0", S::text0}, {"_1", S::text1}, {"hex", S::hex}, {"mono", S::flag}};
    case K::pair: return {{"_0", S::pairFirst}, {"_1", S::pairSecond}};
    case K::charge: return {{"_0", S::integer}, {"_1", S::charge}};
    case K::buds: return {{"_0", S::reading}, {"model", S::text1}};
    }
    return {};
}

void earFail(EarContent::DecodeError *error, EarContent::DecodeError::Kind kind, const QString &description,
             const QStringList &path)
{
    if (error)
        *error = {kind, description, path};
}

} // namespace

std::optional<QJsonObject> EarContent::toJson() const
{
    QJsonObject payload;
    for (const EarMember &m : earMembersOf(kind)) {
        const QString name = QString::fromLatin1(m.name);
        switch (m.slot) {
        case EarSlot::text0: payload.insert(name, text0); break;
        case EarSlot::text1: payload.insert(name, text1); break;
        case EarSlot::hex: payload.insert(name, hex); break;
        case EarSlot::number:
            if (!std::isfinite(number))
                return std::nullopt;
            payload.insert(name, number);
            break;
        case EarSlot::integer: payload.insert(name, integer); break;
        case EarSlot::flag: payload.insert(name, flag); break;
        case EarSlot::charge: payload.insert(name, enumName(chargeState)); break;
        case EarSlot::reading: payload.insert(name, reading.toJson()); break;
        case EarSlot::pairFirst:
        case EarSlot::pairSecond: {
            const EarContent *half = m.slot == EarSlot::pairFirst ? first() : second();
            const auto nested = half ? half->toJson() : none().toJson();
            if (!nested)
                return std::nullopt;
            payload.insert(name, *nested);
            break;
        }
        }
    }
    return QJsonObject{{enumName(kind), payload}};
}

std::optional<EarContent> EarContent::fromJson(const QJsonValue &value, DecodeError *error,
                                               const QStringList &codingPath)
{
    using EK = DecodeError::Kind;
    if (!value.isObject()) {
        earFail(error, EK::typeMismatch, QStringLiteral("Expected to decode Dictionary but found another type."),
                codingPath);
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    std::optional<Kind> found;
    int cases = 0;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (const auto k = enumFromName<Kind>(it.key())) {
            found = k;
            ++cases;
        }
    }
    if (cases != 1) {
        earFail(error, EK::typeMismatch, QStringLiteral("Invalid number of keys found, expected one."), codingPath);
        return std::nullopt;
    }
    const QString caseName = enumName(*found);
    const QStringList casePath = codingPath + QStringList{caseName};
    const QJsonValue payloadValue = object.value(caseName);
    if (!payloadValue.isObject()) {
        earFail(error, EK::typeMismatch, QStringLiteral("Expected to decode Dictionary but found another type."),
                casePath);
        return std::nullopt;
    }
    const QJsonObject payload = payloadValue.toObject();
    EarContent c;
    c.kind = *found;
    std::optional<EarContent> halves[2];
    for (const EarMember &m : earMembersOf(c.kind)) {
        const QString name = QString::fromLatin1(m.name);
        const QStringList path = casePath + QStringList{name};
        const QJsonValue v = payload.value(name);
        if (v.isUndefined()) {
            earFail(error, EK::keyNotFound, QStringLiteral("No value associated with key \"%1\".").arg(name), path);
            return std::nullopt;
        }
        const auto mismatch = [&](const char *type) {
            earFail(error, EK::typeMismatch,
                    QStringLiteral("Expected to decode %1 but found another type.").arg(QLatin1StringView(type)), path);
            return std::nullopt;
        };
        switch (m.slot) {
        case EarSlot::text0:
        case EarSlot::text1:
        case EarSlot::hex: {
            if (!v.isString())
                return mismatch("String");
            QString &target = m.slot == EarSlot::text0 ? c.text0 : m.slot == EarSlot::text1 ? c.text1 : c.hex;
            target = v.toString();
            break;
        }
        case EarSlot::number:
            if (!v.isDouble())
                return mismatch("Double");
            c.number = v.toDouble();
            break;
        case EarSlot::integer: {
            const double d = v.toDouble(std::nan(""));
            if (!v.isDouble() || d != std::floor(d) || std::abs(d) > 9.2e18)
                return mismatch("Int");
            c.integer = v.toInteger(qint64(d));
            break;
        }
        case EarSlot::flag:
            if (!v.isBool())
                return mismatch("Bool");
            c.flag = v.toBool();
            break;
        case EarSlot::charge: {
            const auto state = v.isString() ? enumFromName<ChargeState>(v.toString()) : std::nullopt;
            if (!v.isString())
                return mismatch("String");
            if (!state) {
                earFail(error, EK::typeMismatch,
                        QStringLiteral("Cannot initialize ChargeState from invalid String value %1").arg(v.toString()),
                        path);
                return std::nullopt;
            }
            c.chargeState = *state;
            break;
        }
        case EarSlot::reading: {
            const auto r = v.isObject() ? AccessoryBatteryReading::fromJson(v.toObject()) : std::nullopt;
            if (!r)
                return mismatch("BatteryReading");
            c.reading = *r;
            break;
        }
        case EarSlot::pairFirst:
        case EarSlot::pairSecond: {
            auto half = fromJson(v, error, path);
            if (!half)
                return std::nullopt;
            halves[m.slot == EarSlot::pairFirst ? 0 : 1] = std::move(half);
            break;
        }
        }
    }
    if (c.kind == Kind::pair)
        c.m_pair = std::make_shared<const std::pair<EarContent, EarContent>>(*halves[0], *halves[1]);
    return c;
}

} // namespace quendle
