#pragma once

#include "WembrelCore/foundation/EnumNames.h"
#include "WembrelCore/foundation/ReferenceDate.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace quendle {

// How a setting's value becomes JSON and back. Decoding is strict: a value of
// the wrong shape does not decode (the store then answers the key's default).
//
// Records take part by declaring, next to the type:
//   QJsonObject toJson() const;                        (or QJsonValue)
//   static std::optional<T> fromJson(const QJsonObject &);   (or const QJsonValue &)
// Enumerations with string raw values take part through EnumNames<E>.
template <typename T>
struct SettingCodec;

template <typename T>
concept JsonRecordFromObject = requires(const T &t, const QJsonObject &o) {
    { t.toJson() } -> std::convertible_to<QJsonValue>;
    { T::fromJson(o) } -> std::same_as<std::optional<T>>;
};

template <typename T>
concept JsonRecordFromValue = !JsonRecordFromObject<T> && requires(const T &t, const QJsonValue &v) {
    { t.toJson() } -> std::convertible_to<QJsonValue>;
    { T::fromJson(v) } -> std::same_as<std::optional<T>>;
};

template <typename T>
concept SettingValue = requires(const T &t, const QJsonValue &v) {
    { SettingCodec<T>::toJson(t) } -> std::same_as<std::optional<QJsonValue>>;
    { SettingCodec<T>::fromJson(v) } -> std::same_as<std::optional<T>>;
};

template <>
struct SettingCodec<bool> {
    static std::optional<QJsonValue> toJson(bool v) { return QJsonValue(v); }
    static std::optional<bool> fromJson(const QJsonValue &v)
    {
        if (!v.isBool())
            return std::nullopt;
        return v.toBool();
    }
};

template <>
struct SettingCodec<double> {
    static std::optional<QJsonValue> toJson(double v)
    {
        if (!std::isfinite(v))
            return std::nullopt;
        return QJsonValue(v);
    }
    static std::optional<double> fromJson(const QJsonValue &v)
    {
        if (!v.isDouble())
            return std::nullopt;
        return v.toDouble();
    }
};

namespace detail {
template <typename I>
std::optional<I> integerFromJson(const QJsonValue &v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::trunc(d) != d)
        return std::nullopt;
    // The first value past the top, exact as a double (max itself is not, for 64 bits).
    constexpr double above = std::is_signed_v<I> ? -double(std::numeric_limits<I>::min())
                                                 : double(std::numeric_limits<I>::max()) + 1.0;
    if (d < double(std::numeric_limits<I>::min()) || d >= above)
        return std::nullopt;
    // Integers that JSON carried exactly stay exact beyond 2^53.
    const qint64 exact = v.toInteger(0);
    if (double(exact) == d && std::in_range<I>(exact))
        return I(exact);
    return I(d);
}
} // namespace detail

template <>
struct SettingCodec<int> {
    static std::optional<QJsonValue> toJson(int v) { return QJsonValue(v); }
    static std::optional<int> fromJson(const QJsonValue &v) { return detail::integerFromJson<int>(v); }
};

template <>
struct SettingCodec<qint64> {
    static std::optional<QJsonValue> toJson(qint64 v) { return QJsonValue(v); }
    static std::optional<qint64> fromJson(const QJsonValue &v) { return detail::integerFromJson<qint64>(v); }
};

template <>
struct SettingCodec<QString> {
    static std::optional<QJsonValue> toJson(const QString &v) { return QJsonValue(v); }
    static std::optional<QString> fromJson(const QJsonValue &v)
    {
        if (!v.isString())
            return std::nullopt;
        return v.toString();
    }
};

// A date is stored as seconds since 2001-01-01 00:00:00 UTC.
template <>
struct SettingCodec<QDateTime> {
    static std::optional<QJsonValue> toJson(const QDateTime &v)
    {
        if (!v.isValid())
            return std::nullopt;
        return QJsonValue(ReferenceDate::secondsSinceEpoch(v));
    }
    static std::optional<QDateTime> fromJson(const QJsonValue &v)
    {
        if (!v.isDouble() || !std::isfinite(v.toDouble()))
            return std::nullopt;
        return ReferenceDate::fromSecondsSinceEpoch(v.toDouble());
    }
};

// A byte string is stored as base64 text.
template <>
struct SettingCodec<QByteArray> {
    static std::optional<QJsonValue> toJson(const QByteArray &v) { return QJsonValue(QString::fromLatin1(v.toBase64())); }
    static std::optional<QByteArray> fromJson(const QJsonValue &v)
    {
        if (!v.isString())
            return std::nullopt;
        auto result = QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!result)
            return std::nullopt;
        return *result;
    }
};

template <NamedEnum E>
struct SettingCodec<E> {
    static std::optional<QJsonValue> toJson(E v)
    {
        const QString name = enumName(v);
        if (name.isEmpty())
            return std::nullopt;
        return QJsonValue(name);
    }
    static std::optional<E> fromJson(const QJsonValue &v)
    {
        if (!v.isString())
            return std::nullopt;
        return enumFromName<E>(v.toString());
    }
};

// A missing optional is stored as null.
template <SettingValue T>
struct SettingCodec<std::optional<T>> {
    static std::optional<QJsonValue> toJson(const std::optional<T> &v)
    {
        if (!v)
            return QJsonValue(QJsonValue::Null);
        return SettingCodec<T>::toJson(*v);
    }
    static std::optional<std::optional<T>> fromJson(const QJsonValue &v)
    {
        if (v.isNull())
            return std::optional<T>{};
        auto inner = SettingCodec<T>::fromJson(v);
        if (!inner)
            return std::nullopt;
        return std::optional<T>{std::move(*inner)};
    }
};

template <SettingValue T>
struct SettingCodec<QList<T>> {
    static std::optional<QJsonValue> toJson(const QList<T> &list)
    {
        QJsonArray out;
        for (const T &item : list) {
            auto encoded = SettingCodec<T>::toJson(item);
            if (!encoded)
                return std::nullopt;
            out.append(*encoded);
        }
        return QJsonValue(out);
    }
    static std::optional<QList<T>> fromJson(const QJsonValue &v)
    {
        if (!v.isArray())
            return std::nullopt;
        const QJsonArray array = v.toArray();
        QList<T> out;
        out.reserve(array.size());
        for (const QJsonValue &item : array) {
            auto decoded = SettingCodec<T>::fromJson(item);
            if (!decoded)
                return std::nullopt;
            out.append(std::move(*decoded));
        }
        return out;
    }
};

namespace detail {
template <typename Map, typename T>
struct StringKeyedMapCodec {
    static std::optional<QJsonValue> toJson(const Map &map)
    {
        QJsonObject out;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            auto encoded = SettingCodec<T>::toJson(it.value());
            if (!encoded)
                return std::nullopt;
            out.insert(it.key(), *encoded);
        }
        return QJsonValue(out);
    }
    static std::optional<Map> fromJson(const QJsonValue &v)
    {
        if (!v.isObject())
            return std::nullopt;
        const QJsonObject object = v.toObject();
        Map out;
        for (auto it = object.begin(); it != object.end(); ++it) {
            auto decoded = SettingCodec<T>::fromJson(it.value());
            if (!decoded)
                return std::nullopt;
            out.insert(it.key(), std::move(*decoded));
        }
        return out;
    }
};
} // namespace detail

template <SettingValue T>
struct SettingCodec<QMap<QString, T>> : detail::StringKeyedMapCodec<QMap<QString, T>, T> {};

template <SettingValue T>
struct SettingCodec<QHash<QString, T>> : detail::StringKeyedMapCodec<QHash<QString, T>, T> {};

template <JsonRecordFromObject T>
struct SettingCodec<T> {
    static std::optional<QJsonValue> toJson(const T &v) { return QJsonValue(v.toJson()); }
    static std::optional<T> fromJson(const QJsonValue &v)
    {
        if (!v.isObject())
            return std::nullopt;
        return T::fromJson(v.toObject());
    }
};

template <JsonRecordFromValue T>
struct SettingCodec<T> {
    static std::optional<QJsonValue> toJson(const T &v) { return QJsonValue(v.toJson()); }
    static std::optional<T> fromJson(const QJsonValue &v) { return T::fromJson(v); }
};

} // namespace quendle
