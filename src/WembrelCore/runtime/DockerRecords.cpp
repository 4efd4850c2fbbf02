#include "WembrelCore/runtime/DockerRecords.h"

#include "WembrelCore/foundation/GraphemeText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quendle {

namespace dockerjson {

// Reads members strictly: missing or null gives nothing, another JSON type than
// asked marks the whole reply as failed.
class Reader {
public:
    bool failed() const { return !m_error.isEmpty(); }
    const QString &error() const { return m_error; }
    void fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = why;
    }

    static bool missing(const QJsonValue &v) { return v.isUndefined() || v.isNull(); }

    std::optional<QString> text(const QJsonValue &v, QLatin1StringView key)
    {
        if (missing(v))
            return std::nullopt;
        if (!v.isString())
            return wrongType(key), std::nullopt;
        return v.toString();
    }
    std::optional<double> number(const QJsonValue &v, QLatin1StringView key)
    {
        if (missing(v))
            return std::nullopt;
        if (!v.isDouble())
            return wrongType(key), std::nullopt;
        return v.toDouble();
    }
    std::optional<qint64> integer(const QJsonValue &v, QLatin1StringView key)
    {
        if (missing(v))
            return std::nullopt;
        // A fraction or a number beyond 64 bits is not an integer.
        if (!v.isDouble() || v.toInteger(0) != v.toInteger(1))
            return wrongType(key), std::nullopt;
        return v.toInteger();
    }
    std::optional<bool> boolean(const QJsonValue &v, QLatin1StringView key)
    {
        if (missing(v))
            return std::nullopt;
        if (!v.isBool())
            return wrongType(key), std::nullopt;
        return v.toBool();
    }
    std::optional<QJsonObject> object(const QJsonValue &v, QLatin1StringView key)
    {
        if (missing(v))
            return std::nullopt;
        if (!v.isObject())
            return wrongType(key), std::nullopt;
        return v.toObject();
    }
    std::optional<QJsonArray> array(const QJsonValue &v, QLatin1StringView key)
    {
        if (missing(v))
            return std::nullopt;
        if (!v.isArray())
            return wrongType(key), std::nullopt;
        return v.toArray();
    }
    std::optional<QStringList> texts(const QJsonValue &v, QLatin1StringView key)
    {
        const auto items = array(v, key);
        if (!items)
            return std::nullopt;
        QStringList out;
        for (const QJsonValue &item : *items) {
            if (!item.isString())
                return wrongType(key), std::nullopt;
            out.append(item.toString());
        }
        return out;
    }
    // An object of string to string; null members count as missing.
    std::optional<QHash<QString, QString>> textMap(const QJsonValue &v, QLatin1StringView key)
    {
        const auto members = object(v, key);
        if (!members)
            return std::nullopt;
        QHash<QString, QString> out;
        for (auto it = members->begin(); it != members->end(); ++it) {
            if (const auto value = text(it.value(), key))
                out.insert(it.key(), *value);
        }
        return out;
    }
    std::optional<QHash<QString, qint64>> integerMap(const QJsonValue &v, QLatin1StringView key)
    {
        const auto members = object(v, key);
        if (!members)
            return std::nullopt;
        QHash<QString, qint64> out;
        for (auto it = members->begin(); it != members->end(); ++it) {
            if (const auto value = integer(it.value(), key))
                out.insert(it.key(), *value);
        }
        return out;
    }

private:
    void wrongType(QLatin1StringView key) { fail(QStringLiteral("wrong type for \"%1\"").arg(key)); }

    QString m_error;
};

std::optional<QJsonDocument> document(const QByteArray &body, QString &error)
{
    QJsonParseError parseError {};
    QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = parseError.errorString();
        return std::nullopt;
    }
    return doc;
}

// A base-10 integer with an optional sign and nothing else, within 64 bits.
std::optional<qint64> decimal(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    qsizetype at = (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
    if (at == text.size())
        return std::nullopt;
    for (qsizetype i = at; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? std::optional(value) : std::nullopt;
}

QString trimSlashes(const QString &name)
{
    qsizetype from = 0;
    qsizetype to = name.size();
    while (from < to && name[from] == u'/')
        ++from;
    while (to > from && name[to - 1] == u'/')
        --to;
    return name.mid(from, to - from);
}

qint64 positive(std::optional<qint64> size)
{
    return size && *size > 0 ? *size : 0;
}

} // namespace dockerjson

using dockerjson::Reader;

bool DockerContainer::isValidID(const QString &id)
{
    if (id.size() < 12 || id.size() > 64)
        return false;
    return std::all_of(
        id.cbegin(), id.cend(), [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}

std::optional<qint64> DockerContainer::exitCode() const
{
    const qsizetype open = status.indexOf(u'(');
    const qsizetype close = status.indexOf(u')');
    if (open < 0 || close < 0 || close < open)
        return std::nullopt;
    return dockerjson::decimal(QStringView(status).mid(open + 1, close - open - 1));
}

std::variant<QList<DockerContainer>, DockerDecodeError> DockerContainer::list(const QByteArray &body)
{
    QString error;
    const auto doc = dockerjson::document(body, error);
    if (!doc)
        return DockerDecodeError { error };
    if (!doc->isArray())
        return DockerDecodeError { QStringLiteral("the container list is not an array") };

    Reader r;
    QList<DockerContainer> containers;
    const QJsonArray items = doc->array();
    containers.reserve(items.size());
    for (const QJsonValue &item : items) {
        if (!item.isObject())
            return DockerDecodeError { QStringLiteral("a container is not an object") };
        const QJsonObject o = item.toObject();
        const auto id = r.text(o.value(QLatin1String("Id")), QLatin1String("Id"));
        if (!id && !r.failed())
            return DockerDecodeError { QStringLiteral("a container has no \"Id\"") };
        const auto names = r.texts(o.value(QLatin1String("Names")), QLatin1String("Names"));
        const auto image = r.text(o.value(QLatin1String("Image")), QLatin1String("Image"));
        const auto state = r.text(o.value(QLatin1String("State")), QLatin1String("State"));
        const auto status = r.text(o.value(QLatin1String("Status")), QLatin1String("Status"));
        const auto created = r.number(o.value(QLatin1String("Created")), QLatin1String("Created"));
        const auto ports = r.array(o.value(QLatin1String("Ports")), QLatin1String("Ports"));
        const auto labels = r.textMap(o.value(QLatin1String("Labels")), QLatin1String("Labels"));
        QList<int> published;
        for (const QJsonValue &port : ports.value_or(QJsonArray {})) {
            const auto p = r.object(port, QLatin1String("Ports"));
            if (!p) {
                if (!r.failed())
                    r.fail(QStringLiteral("a port is null"));
                break;
            }
            r.integer(p->value(QLatin1String("PrivatePort")), QLatin1String("PrivatePort"));
            r.text(p->value(QLatin1String("Type")), QLatin1String("Type"));
            if (const auto pub = r.integer(p->value(QLatin1String("PublicPort")), QLatin1String("PublicPort"))) {
                if (*pub < std::numeric_limits<int>::min() || *pub > std::numeric_limits<int>::max())
                    r.fail(QStringLiteral("port out of range"));
                else
                    published.append(int(*pub));
            }
        }
        if (created && !(std::abs(*created) < 1e13))
            r.fail(QStringLiteral("\"Created\" out of range"));
        if (r.failed())
            return DockerDecodeError { r.error() };

        std::sort(published.begin(), published.end());
        published.erase(std::unique(published.begin(), published.end()), published.end());

        DockerContainer c;
        c.id = *id;
        c.name = dockerjson::trimSlashes(names && !names->isEmpty() ? names->first() : *id);
        c.image = image.value_or(QString());
        c.state = state.value_or(QStringLiteral("unknown"));
        c.status = status.value_or(QString());
        c.created = QDateTime::fromMSecsSinceEpoch(qint64(created.value_or(0) * 1000), QTimeZone::utc());
        c.ports = std::move(published);
        if (labels && !labels->isEmpty()) {
            const auto label = [&](const char *key) -> std::optional<QString> {
                auto it = labels->constFind(QLatin1String(key));
                return it == labels->constEnd() ? std::nullopt : std::optional(*it);
            };
            c.project = label("com.docker.compose.project");
            c.service = label("com.docker.compose.service");
            c.workingDir = label("com.docker.compose.project.working_dir");
        }
        containers.append(std::move(c));
    }
    return containers;
}

std::variant<DockerStats, DockerDecodeError> DockerStats::parse(const QByteArray &body)
{
    QString error;
    const auto doc = dockerjson::document(body, error);
    if (!doc)
        return DockerDecodeError { error };
    if (!doc->isObject())
        return DockerDecodeError { QStringLiteral("the statistics are not an object") };
    const QJsonObject o = doc->object();
    Reader r;

    struct Sample {
        double total = 0;
        double system = 0;
        std::optional<double> online;
    };
    const auto sample = [&](const char *key) {
        Sample s;
        const auto cpu = r.object(o.value(QLatin1String(key)), QLatin1String(key));
        if (!cpu)
            return s;
        if (const auto usage = r.object(cpu->value(QLatin1String("cpu_usage")), QLatin1String("cpu_usage")))
            s.total = r.number(usage->value(QLatin1String("total_usage")), QLatin1String("total_usage")).value_or(0);
        s.system
            = r.number(cpu->value(QLatin1String("system_cpu_usage")), QLatin1String("system_cpu_usage")).value_or(0);
        s.online = r.number(cpu->value(QLatin1String("online_cpus")), QLatin1String("online_cpus"));
        return s;
    };
    const Sample current = sample("cpu_stats");
    const Sample previous = sample("precpu_stats");

    qint64 usage = 0;
    qint64 subtracted = 0;
    if (const auto memory = r.object(o.value(QLatin1String("memory_stats")), QLatin1String("memory_stats"))) {
        usage = r.integer(memory->value(QLatin1String("usage")), QLatin1String("usage")).value_or(0);
        if (const auto stats = r.integerMap(memory->value(QLatin1String("stats")), QLatin1String("stats"))) {
            if (stats->contains(QLatin1String("inactive_file")))
                subtracted = stats->value(QLatin1String("inactive_file"));
            else
                subtracted = stats->value(QLatin1String("cache"), 0);
        }
    }
    if (r.failed())
        return DockerDecodeError { r.error() };

    DockerStats stats;
    stats.cpuTotal = current.total;
    stats.systemTotal = current.system;
    stats.onlineCPUs = current.online.value_or(1);
    const double cpuDelta = current.total - previous.total;
    const double systemDelta = current.system - previous.system;
    stats.cpuPercent = cpuDelta > 0 && systemDelta > 0 ? cpuDelta / systemDelta * stats.onlineCPUs * 100 : 0;
    // Differences beyond 64 bits cannot come from a real engine; they read as nothing in use.
    qint64 inUse = 0;
    stats.memoryBytes = !__builtin_sub_overflow(usage, subtracted, &inUse) && inUse > 0 ? inUse : 0;
    return stats;
}

double DockerStats::cpuPercentBetween(const DockerStats &current, const DockerStats &previous)
{
    const double cpuDelta = current.cpuTotal - previous.cpuTotal;
    const double systemDelta = current.systemTotal - previous.systemTotal;
    if (cpuDelta <= 0 || systemDelta <= 0)
        return 0;
    return cpuDelta / systemDelta * std::max(1.0, current.onlineCPUs) * 100;
}

std::optional<DockerEvent> DockerEvent::parse(const QByteArray &line)
{
    QString error;
    const auto doc = dockerjson::document(line, error);
    if (!doc || !doc->isObject())
        return std::nullopt;
    const QJsonObject o = doc->object();
    Reader r;
    const auto type = r.text(o.value(QLatin1String("Type")), QLatin1String("Type"));
    const auto action = r.text(o.value(QLatin1String("Action")), QLatin1String("Action"));
    const auto lowerId = r.text(o.value(QLatin1String("id")), QLatin1String("id"));
    const auto actor = r.object(o.value(QLatin1String("Actor")), QLatin1String("Actor"));
    std::optional<QString> actorId;
    std::optional<QHash<QString, QString>> attributes;
    if (actor) {
        actorId = r.text(actor->value(QLatin1String("ID")), QLatin1String("ID"));
        attributes = r.textMap(actor->value(QLatin1String("Attributes")), QLatin1String("Attributes"));
    }
    if (r.failed() || type != QLatin1String("container") || !action)
        return std::nullopt;
    const auto id = lowerId ? lowerId : actorId;
    if (!id)
        return std::nullopt;

    DockerEvent event;
    event.action = *action;
    event.id = *id;
    const auto attributeName
        = attributes ? attributes->constFind(QLatin1String("name")) : QHash<QString, QString>::const_iterator {};
    event.name = attributes && attributeName != attributes->constEnd() ? *attributeName : GraphemeText::prefix(*id, 12);
    if (attributes) {
        if (auto code = attributes->constFind(QLatin1String("exitCode")); code != attributes->constEnd()) {
            if (const auto value = dockerjson::decimal(*code);
                value && *value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max())
                event.exitCode = int(*value);
        }
    }
    return event;
}

std::variant<DockerDiskUsage, DockerDecodeError> DockerDiskUsage::parse(const QByteArray &body)
{
    QString error;
    const auto doc = dockerjson::document(body, error);
    if (!doc)
        return DockerDecodeError { error };
    if (!doc->isObject())
        return DockerDecodeError { QStringLiteral("the disk usage is not an object") };
    const QJsonObject o = doc->object();
    Reader r;
    DockerDiskUsage usage;
    const auto elements = [&](const char *key) {
        QList<QJsonObject> out;
        for (const QJsonValue &v : r.array(o.value(QLatin1String(key)), QLatin1String(key)).value_or(QJsonArray {}))
            if (const auto element = r.object(v, QLatin1String(key)))
                out.append(*element);
        return out;
    };
    const QLatin1String none("<none>:<none>");
    for (const QJsonObject &image : elements("Images")) {
        const auto tags
            = r.texts(image.value(QLatin1String("RepoTags")), QLatin1String("RepoTags")).value_or(QStringList {});
        const auto size = r.integer(image.value(QLatin1String("Size")), QLatin1String("Size"));
        const auto users = r.integer(image.value(QLatin1String("Containers")), QLatin1String("Containers"));
        const bool untagged = std::all_of(tags.cbegin(), tags.cend(), [&](const QString &t) { return t == none; });
        if (untagged && (!users || *users < 1))
            usage.danglingImages += dockerjson::positive(size);
    }
    for (const QJsonObject &container : elements("Containers")) {
        const auto state = r.text(container.value(QLatin1String("State")), QLatin1String("State"));
        const auto size = r.integer(container.value(QLatin1String("SizeRw")), QLatin1String("SizeRw"));
        static const QStringList active { QStringLiteral("running"), QStringLiteral("paused"),
            QStringLiteral("restarting") };
        if (!state || !active.contains(*state))
            usage.stoppedContainers += dockerjson::positive(size);
    }
    for (const QJsonObject &record : elements("BuildCache")) {
        const auto inUse = r.boolean(record.value(QLatin1String("InUse")), QLatin1String("InUse"));
        const auto size = r.integer(record.value(QLatin1String("Size")), QLatin1String("Size"));
        if (inUse != true)
            usage.buildCache += dockerjson::positive(size);
    }
    if (r.failed())
        return DockerDecodeError { r.error() };
    return usage;
}

QStringList DockerLogDemux::splitLines(const QString &text)
{
    // A line feed is a character of its own unless a carriage return comes right before it.
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\n' || (i > 0 && text[i - 1] == u'\r'))
            continue;
        if (i > start)
            lines.append(text.mid(start, i - start));
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

QList<DockerLogLine> DockerLogDemux::feed(const QByteArray &data)
{
    buffer += data;
    QList<DockerLogLine> lines;
    qsizetype at = 0;
    while (buffer.size() - at >= 8) {
        const auto *header = reinterpret_cast<const uchar *>(buffer.constData() + at);
        // A length of 16 MiB or more is no frame: decoding stops here for good.
        if (header[4] != 0)
            break;
        const qsizetype length = (qsizetype(header[5]) << 16) | (qsizetype(header[6]) << 8) | qsizetype(header[7]);
        if (buffer.size() - at < 8 + length)
            break;
        const bool isStderr = header[0] == 2;
        const QString text = QString::fromUtf8(buffer.constData() + at + 8, length);
        for (QString &line : splitLines(text))
            lines.append({ isStderr, std::move(line) });
        at += 8 + length;
    }
    buffer.remove(0, at);
    return lines;
}

ThrottleDecision ExitAlertThrottle::shouldAlert(const QString &id, const QDateTime &at)
{
    auto it = state.find(id);
    if (it == state.end()) {
        state.insert(id, { at, 0 });
        return ThrottleDecision::alert(1);
    }
    const double elapsed = double(it->last.msecsTo(at)) / 1000.0;
    if (elapsed < window) {
        ++it->suppressed;
        return ThrottleDecision::suppress();
    }
    const int count = it->suppressed + 1;
    *it = { at, 0 };
    return ThrottleDecision::alert(count);
}

} // namespace quendle
