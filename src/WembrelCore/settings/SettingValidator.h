#pragma once

#include "WembrelCore/settings/SettingCodec.h"
#include "WembrelCore/settings/SettingsJson.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace quendle {

// True when the stored bytes are an acceptable value for a key. Every check
// first decodes the bytes into the key's type; bytes that do not decode fail.
using SettingValidator = std::function<bool(const QByteArray &)>;

// The checks the areas build their keys' validators from.
namespace SettingValidators {

// Decodes the bytes as T, then asks `accept` about the value.
template <SettingValue T, typename Pred>
SettingValidator decoded(Pred accept)
{
    return [accept](const QByteArray &data) {
        const auto json = SettingsJson::parse(data);
        if (!json)
            return false;
        const auto value = SettingCodec<T>::fromJson(*json);
        return value.has_value() && accept(*value);
    };
}

template <SettingValue T>
SettingValidator anyValue()
{
    return decoded<T>([](const T &) { return true; });
}

SettingValidator intRange(qint64 low, qint64 high);
SettingValidator doubleRange(double low, double high);
SettingValidator intIn(QList<qint64> allowed);
SettingValidator textIn(QStringList allowed);
// An import may switch such a setting off, never on.
SettingValidator offOnly();

// Characters as the user sees them (grapheme clusters).
qsizetype chars(const QString &text);

template <NamedEnum E>
bool isRawValue(const QString &text)
{
    return enumFromName<E>(text).has_value();
}

// A list of at most `max` texts (no limit when max < 0), each passing `each`; optionally no text twice.
template <typename Pred>
SettingValidator textList(qsizetype max, Pred each, bool distinct = false)
{
    return decoded<QStringList>([=](const QStringList &list) {
        if (max >= 0 && list.size() > max)
            return false;
        if (distinct && QSet<QString>(list.begin(), list.end()).size() != list.size())
            return false;
        return std::all_of(list.begin(), list.end(), each);
    });
}

} // namespace SettingValidators

} // namespace quendle
