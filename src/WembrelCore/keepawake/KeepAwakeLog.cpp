#include "WembrelCore/keepawake/KeepAwakeLog.h"

#include "WembrelCore/foundation/ReferenceDate.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace quendle {

QJsonObject KeepAwakeLogEntry::toJson() const
{
    QJsonObject object{{QStringLiteral("date"), ReferenceDate::secondsSinceEpoch(date)},
                       {QStringLiteral("event"), event},
                       {QStringLiteral("reason"), reason}};
    if (battery)
        object.insert(QStringLiteral("battery"), *battery);
    return object;
}

std::optional<KeepAwakeLogEntry> KeepAwakeLogEntry::fromJson(const QJsonObject &object)
{
    const QJsonValue date = object.value(QStringLiteral("date"));
    const QJsonValue event = object.value(QStringLiteral("event"));
    if (!date.isDouble() || !event.isString() || event.toString().isEmpty())
        return std::nullopt;
    KeepAwakeLogEntry entry;
    entry.date = ReferenceDate::fromSecondsSinceEpoch(date.toDouble());
    entry.event = event.toString();
    entry.reason = object.value(QStringLiteral("reason")).toString();
    const QJsonValue battery = object.value(QStringLiteral("battery"));
    if (battery.isDouble())
        entry.battery = battery.toInt();
    return entry;
}

QByteArray KeepAwakeLog::encode() const
{
    QJsonArray array;
    for (const KeepAwakeLogEntry &entry : entries)
        array.append(entry.toJson());
    return QJsonDocument(QJsonObject{{QStringLiteral("entries"), array}}).toJson(QJsonDocument::Compact);
}

std::optional<KeepAwakeLog> KeepAwakeLog::decode(const QByteArray &bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject() || !document.object().value(QStringLiteral("entries")).isArray())
        return std::nullopt;
    KeepAwakeLog log;
    for (const QJsonValue &value : document.object().value(QStringLiteral("entries")).toArray()) {
        if (auto entry = KeepAwakeLogEntry::fromJson(value.toObject()))
            log.entries.append(*entry);
    }
    return log;
}

} // namespace quendle
