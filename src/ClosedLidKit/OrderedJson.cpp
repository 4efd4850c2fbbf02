#include "ClosedLidKit/OrderedJson.h"

#include <QLocale>

#include <cmath>

namespace quendle {

OrderedJson &OrderedJson::member(const char *key, const QByteArray &value)
{
    if (!m_body.isEmpty())
        m_body += ',';
    m_body += string(QString::fromLatin1(key));
    m_body += ':';
    m_body += value;
    return *this;
}

OrderedJson &OrderedJson::add(const char *key, bool value)
{
    return member(key, value ? QByteArrayLiteral("true") : QByteArrayLiteral("false"));
}

OrderedJson &OrderedJson::add(const char *key, qint64 value) { return member(key, QByteArray::number(value)); }

OrderedJson &OrderedJson::add(const char *key, double value)
{
    if (!std::isfinite(value))
        m_valid = false;
    return member(key, number(value));
}

OrderedJson &OrderedJson::add(const char *key, const QString &value) { return member(key, string(value)); }

OrderedJson &OrderedJson::add(const char *key, const OrderedJson &object)
{
    if (!object.m_valid)
        m_valid = false;
    return member(key, object.bytes());
}

QByteArray OrderedJson::bytes() const { return '{' + m_body + '}'; }

QByteArray OrderedJson::string(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() + 2);
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xf];
            } else {
                out += char(c);
            }
        }
    }
    out += '"';
    return out;
}

QByteArray OrderedJson::number(double value)
{
    if (!std::isfinite(value))
        return QByteArrayLiteral("0");
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QByteArray::number(qint64(value));
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace quendle
