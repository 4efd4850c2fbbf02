#pragma once

#include <QByteArray>
#include <QString>

namespace quendle {

// A compact JSON object written member by member, in the order given. The kit
// cannot link the core library's encoder, and QJsonObject sorts its keys.
class OrderedJson
{
public:
    OrderedJson &add(const char *key, bool value);
    OrderedJson &add(const char *key, qint64 value);
    OrderedJson &add(const char *key, double value);
    OrderedJson &add(const char *key, const QString &value);
    // A nested object written by another OrderedJson.
    OrderedJson &add(const char *key, const OrderedJson &object);

    QByteArray bytes() const;
    // False once a non-finite number was added: the document cannot be written.
    bool valid() const { return m_valid; }

    static QByteArray string(const QString &text);
    // The shortest text that reads back as the same double.
    static QByteArray number(double value);

private:
    OrderedJson &member(const char *key, const QByteArray &value);

    QByteArray m_body;
    bool m_valid = true;
};

} // namespace quendle
