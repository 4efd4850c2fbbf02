#include "WembrelCore/settings/SettingsJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quendle::SettingsJson {

namespace {

void writeString(QByteArray &out, const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    out.append('"');
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '/':
            out.append("\\/");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (u < 0x20) {
                const char escaped[] = {'\\', 'u', '0', '0', hex[u >> 4], hex[u & 0xF]};
                out.append(escaped, sizeof escaped);
            } else {
                out.append(c);
            }
        }
    }
    out.append('"');
}

bool isInteger(const QJsonValue &value)
{
    // QJsonValue keeps 64-bit integers exactly; they must not pass through double.
    return value.toVariant().metaType().id() == QMetaType::LongLong;
}

bool writeValue(QByteArray &out, const QJsonValue &value, int indent, bool prettyForm)
{
    const auto newline = [&](int level) {
        if (!prettyForm)
            return;
        out.append('\n');
        out.append(QByteArray(level * 2, ' '));
    };
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out.append("null");
        return true;
    case QJsonValue::Bool:
        out.append(value.toBool() ? "true" : "false");
        return true;
    case QJsonValue::Double:
        if (isInteger(value)) {
            out.append(QByteArray::number(value.toInteger()));
            return true;
        }
        if (!std::isfinite(value.toDouble()))
            return false;
        out.append(number(value.toDouble()));
        return true;
    case QJsonValue::String:
        writeString(out, value.toString());
        return true;
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        if (array.isEmpty()) {
            out.append("[]");
            return true;
        }
        out.append('[');
        bool first = true;
        for (const QJsonValue &item : array) {
            if (!first)
                out.append(',');
            first = false;
            newline(indent + 1);
            if (!writeValue(out, item, indent + 1, prettyForm))
                return false;
        }
        newline(indent);
        out.append(']');
        return true;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        if (object.isEmpty()) {
            out.append("{}");
            return true;
        }
        QStringList keys = object.keys();
        if (prettyForm)
            std::sort(keys.begin(), keys.end());
        out.append('{');
        bool first = true;
        for (const QString &key : keys) {
            if (!first)
                out.append(',');
            first = false;
            newline(indent + 1);
            writeString(out, key);
            out.append(prettyForm ? " : " : ":");
            if (!writeValue(out, object.value(key), indent + 1, prettyForm))
                return false;
        }
        newline(indent);
        out.append('}');
        return true;
    }
    }
    return false;
}

} // namespace

QByteArray number(double value)
{
    char buffer[64];
    const double magnitude = std::fabs(value);
    // Plain digits in the usual range, exponent form only for the very large or small.
    const bool plain = magnitude == 0.0 || (magnitude >= 1e-6 && magnitude < 1e21);
    const auto result = plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                              : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return QByteArray(buffer, result.ptr - buffer);
}

std::optional<QByteArray> compact(const QJsonValue &value)
{
    QByteArray out;
    if (!writeValue(out, value, 0, false))
        return std::nullopt;
    return out;
}

std::optional<QByteArray> pretty(const QJsonValue &value)
{
    QByteArray out;
    if (!writeValue(out, value, 0, true))
        return std::nullopt;
    return out;
}

std::optional<QJsonValue> parse(const QByteArray &bytes)
{
    // QJsonDocument takes only arrays and objects: wrap the text in an array of one.
    QByteArray wrapped;
    wrapped.reserve(bytes.size() + 2);
    wrapped.append('[').append(bytes).append(']');
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    const QJsonArray array = document.array();
    if (array.size() != 1)
        return std::nullopt;
    return array.first();
}

} // namespace quendle::SettingsJson
