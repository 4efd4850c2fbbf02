#include "WembrelCore/runtime/RuntimeRecords.h"

#include "WembrelCore/settings/PrivateFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace quendle {

void RelaunchRegistry::add(const Entry &entry)
{
    entries.removeIf([&](const Entry &e) { return e.port == entry.port || e.pid == entry.pid; });
    entries.prepend(entry);
    if (entries.size() > maxEntries)
        entries.resize(maxEntries);
}

RelaunchRegistry RelaunchRegistry::validated(
    const std::function<std::optional<ProcessIdentity>(qint32)> &identityOf) const
{
    RelaunchRegistry kept;
    for (const Entry &e : entries) {
        if (identityOf(e.pid) == ProcessIdentity { e.pid, e.startTime, e.path })
            kept.entries.append(e);
    }
    return kept;
}

std::optional<RelaunchRegistry::Entry> RelaunchRegistry::entry(qint32 pid, qint32 pgid) const
{
    for (const Entry &e : entries) {
        if (e.pid == pid || (pgid > 0 && e.pid == pgid))
            return e;
    }
    return std::nullopt;
}

QByteArray RelaunchRegistry::encoded() const
{
    // Only what finds the log again: the environment of a restart is never stored.
    QJsonArray list;
    for (const Entry &e : entries) {
        list.append(QJsonObject {
            { QStringLiteral("pid"), e.pid },
            { QStringLiteral("startTime"), qint64(e.startTime) },
            { QStringLiteral("path"), e.path },
            { QStringLiteral("port"), e.port },
            { QStringLiteral("log"), e.log },
            { QStringLiteral("title"), e.title },
        });
    }
    return QJsonDocument(QJsonObject { { QStringLiteral("entries"), list } }).toJson(QJsonDocument::Compact);
}

std::optional<RelaunchRegistry> RelaunchRegistry::decoded(const QByteArray &bytes)
{
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonValue list = doc.object().value(QStringLiteral("entries"));
    if (!list.isArray())
        return std::nullopt;
    const auto integer = [](const QJsonValue &v) -> std::optional<qint64> {
        if (!v.isDouble() || v.toInteger(0) != v.toInteger(1))
            return std::nullopt;
        return v.toInteger();
    };
    RelaunchRegistry registry;
    for (const QJsonValue &item : list.toArray()) {
        if (!item.isObject())
            return std::nullopt;
        const QJsonObject o = item.toObject();
        const auto pid = integer(o.value(QStringLiteral("pid")));
        const auto startTime = integer(o.value(QStringLiteral("startTime")));
        const auto port = integer(o.value(QStringLiteral("port")));
        const QJsonValue path = o.value(QStringLiteral("path"));
        const QJsonValue log = o.value(QStringLiteral("log"));
        const QJsonValue title = o.value(QStringLiteral("title"));
        if (!pid || *pid < std::numeric_limits<qint32>::min() || *pid > std::numeric_limits<qint32>::max() || !startTime
            || *startTime < 0 || !port || *port < std::numeric_limits<int>::min()
            || *port > std::numeric_limits<int>::max() || !path.isString() || !log.isString() || !title.isString())
            return std::nullopt;
        registry.entries.append(
            { qint32(*pid), quint64(*startTime), path.toString(), int(*port), log.toString(), title.toString() });
    }
    return registry;
}

RelaunchRegistry RelaunchRegistry::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The registry is small; anything far larger is not ours.
    const QByteArray bytes = file.read(1 << 20);
    return decoded(bytes).value_or(RelaunchRegistry {});
}

bool RelaunchRegistry::save(const QString &path) const
{
    return PrivateFile::write(path, encoded());
}

} // namespace quendle
