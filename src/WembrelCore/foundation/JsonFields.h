#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <limits>
#include <optional>

namespace quendle {

// Reads an optional text member: absent or null leaves `out` as it is; any
// other type than a string is a bad record (false).
inline bool readOptionalText(const QJsonObject &object, const char *key, std::optional<QString> &out)
{
    const QJsonValue v = object.value(QLatin1StringView(key));
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isString())
        return false;
    out = v.toString();
    return true;
}

// The string member `key`; none when it is absent or of another type.
inline std::optional<QString> textMember(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue v = object.value(key);
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

// The JSON object in `bytes`; none when they are longer than `max`, are not
// JSON or hold another value at the top.
inline std::optional<QJsonObject> jsonObjectOf(const QByteArray &bytes,
                                               qint64 max = std::numeric_limits<qint64>::max())
{
    if (bytes.size() > max)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

} // namespace quendle
