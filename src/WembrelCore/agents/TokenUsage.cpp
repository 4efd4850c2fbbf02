#include "WembrelCore/agents/TokenUsage.h"

#include "WembrelCore/agents/SimdLine.h"
#include "WembrelCore/foundation/ReferenceDate.h"

#include <QHashFunctions>
#include <QJsonValue>

#include <charconv>
#include <cmath>
#include <limits>

namespace quendle {

namespace {

qint64 tokenSaturatingAdd(qint64 a, qint64 b)
{
    qint64 out;
    if (!__builtin_add_overflow(a, b, &out))
        return out;
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

// Far beyond any transcript date; keeps the millisecond conversion exact and defined.
constexpr double kTokenUsageLatestSeconds = 1.0e11;

std::optional<QDateTime> tokenUsageInstant(double seconds)
{
    if (!std::isfinite(seconds) || std::fabs(seconds) > kTokenUsageLatestSeconds)
        return std::nullopt;
    return ReferenceDate::fromSecondsSinceEpoch(seconds);
}

std::optional<qint64> tokenUsageWhole(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const qint64 whole = value.toInteger(std::numeric_limits<qint64>::min());
    if (whole != std::numeric_limits<qint64>::min())
        return whole;
    const double d = value.toDouble();
    if (!(d >= -9.2e18 && d <= 9.2e18) || d != double(qint64(d)))
        return std::nullopt;
    return qint64(d);
}

const char *const kTokenUsageKeys[6] = {"input", "output", "cacheWrite5m", "cacheWrite1h", "cacheRead", "reasoning"};

qint64 *tokenUsageField(TokenUsage &u, int i)
{
    qint64 *fields[6] = {&u.input, &u.output, &u.cacheWrite5m, &u.cacheWrite1h, &u.cacheRead, &u.reasoning};
    return fields[i];
}

void lineAppendNumber(QByteArray &out, qint64 n)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, r.ptr - buf);
}

void lineAppendDouble(QByteArray &out, double d)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, d);
    out.append(buf, r.ptr - buf);
}

void lineAppendString(QByteArray &out, const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    out.append('"');
    qsizetype run = 0;
    const char *data = utf8.constData();
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const uchar c = uchar(data[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(data + run, i - run);
        run = i + 1;
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        default: {
            const char esc[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
            out.append(esc, 6);
        }
        }
    }
    out.append(data + run, utf8.size() - run);
    out.append('"');
}

} // namespace

qint64 TokenUsage::total() const
{
    qint64 sum = 0;
    for (const qint64 v : {input, output, cacheWrite5m, cacheWrite1h, cacheRead, reasoning})
        sum = tokenSaturatingAdd(sum, v);
    return sum;
}

TokenUsage &TokenUsage::operator+=(const TokenUsage &other)
{
    input = tokenSaturatingAdd(input, other.input);
    output = tokenSaturatingAdd(output, other.output);
    cacheWrite5m = tokenSaturatingAdd(cacheWrite5m, other.cacheWrite5m);
    cacheWrite1h = tokenSaturatingAdd(cacheWrite1h, other.cacheWrite1h);
    cacheRead = tokenSaturatingAdd(cacheRead, other.cacheRead);
    reasoning = tokenSaturatingAdd(reasoning, other.reasoning);
    return *this;
}

size_t qHash(const TokenUsage &usage, size_t seed) noexcept
{
    return qHashMulti(seed, usage.input, usage.output, usage.cacheWrite5m, usage.cacheWrite1h, usage.cacheRead,
                      usage.reasoning);
}

QJsonObject TokenUsage::toJson() const
{
    return {{QStringLiteral("input"), input},         {QStringLiteral("output"), output},
            {QStringLiteral("cacheWrite5m"), cacheWrite5m}, {QStringLiteral("cacheWrite1h"), cacheWrite1h},
            {QStringLiteral("cacheRead"), cacheRead}, {QStringLiteral("reasoning"), reasoning}};
}

std::optional<TokenUsage> TokenUsage::fromJson(const QJsonObject &object)
{
    TokenUsage u;
    for (int i = 0; i < 6; ++i) {
        const auto v = tokenUsageWhole(object.value(QLatin1StringView(kTokenUsageKeys[i])));
        if (!v)
            return std::nullopt;
        *tokenUsageField(u, i) = *v;
    }
    return u;
}

QJsonObject UsageRecord::toJson() const
{
    QJsonObject out{{QStringLiteral("id"), id},
                    {QStringLiteral("agent"), enumName(agent)},
                    {QStringLiteral("model"), model},
                    {QStringLiteral("timestamp"), ReferenceDate::secondsSinceEpoch(timestamp)},
                    {QStringLiteral("sessionID"), sessionID},
                    {QStringLiteral("usage"), usage.toJson()}};
    if (project)
        out.insert(QStringLiteral("project"), *project);
    return out;
}

std::optional<UsageRecord> UsageRecord::fromJson(const QJsonObject &object)
{
    const QJsonValue id = object.value(QLatin1StringView("id"));
    const QJsonValue agent = object.value(QLatin1StringView("agent"));
    const QJsonValue model = object.value(QLatin1StringView("model"));
    const QJsonValue timestamp = object.value(QLatin1StringView("timestamp"));
    const QJsonValue session = object.value(QLatin1StringView("sessionID"));
    const QJsonValue project = object.value(QLatin1StringView("project"));
    const QJsonValue usage = object.value(QLatin1StringView("usage"));
    if (!id.isString() || !agent.isString() || !model.isString() || !timestamp.isDouble() || !session.isString()
        || !usage.isObject() || !(project.isUndefined() || project.isNull() || project.isString()))
        return std::nullopt;
    const auto kind = enumFromName<AgentKind>(agent.toString());
    const auto when = tokenUsageInstant(timestamp.toDouble());
    const auto tokens = TokenUsage::fromJson(usage.toObject());
    if (!kind || !when || !tokens)
        return std::nullopt;
    UsageRecord r{id.toString(), *kind, model.toString(), *when, session.toString(), std::nullopt, *tokens};
    if (project.isString())
        r.project = project.toString();
    return r;
}

namespace UsageRecordLine {

void append(QByteArray &out, const UsageRecord &record)
{
    out.append("{\"id\":");
    lineAppendString(out, record.id);
    out.append(",\"agent\":\"");
    out.append(enumName(record.agent).toLatin1());
    out.append("\",\"model\":");
    lineAppendString(out, record.model);
    out.append(",\"timestamp\":");
    lineAppendDouble(out, ReferenceDate::secondsSinceEpoch(record.timestamp));
    out.append(",\"sessionID\":");
    lineAppendString(out, record.sessionID);
    if (record.project) {
        out.append(",\"project\":");
        lineAppendString(out, *record.project);
    }
    out.append(",\"usage\":{");
    TokenUsage u = record.usage;
    for (int i = 0; i < 6; ++i) {
        if (i)
            out.append(',');
        out.append('"');
        out.append(kTokenUsageKeys[i]);
        out.append("\":");
        lineAppendNumber(out, *tokenUsageField(u, i));
    }
    out.append("}}");
}

std::optional<UsageRecord> decode(QByteArrayView line)
{
    namespace od = simdjson::ondemand;
    std::optional<QString> id, agent, model, session, project;
    std::optional<double> timestamp;
    std::optional<qint64> counts[6];
    bool hasUsage = false;
    const bool ok = SimdLine::line(line, [&](std::string_view key, od::value v) {
        if (const auto read = SimdLine::texts(key, v, {{"id", id}, {"agent", agent}, {"model", model},
                                                        {"sessionID", session}, {"project", project}}))
            return *read;
        if (key == "timestamp")
            return SimdLine::strict(SimdLine::number(v, timestamp));
        if (key == "usage") {
            for (auto &c : counts)
                c.reset();
            return SimdLine::nested(v, hasUsage, [&](od::object inner) {
                return SimdLine::counts(inner, {{"input", counts[0]}, {"output", counts[1]},
                                                {"cacheWrite5m", counts[2]}, {"cacheWrite1h", counts[3]},
                                                {"cacheRead", counts[4]}, {"reasoning", counts[5]}});
            });
        }
        return true;
    });
    if (!ok || !id || !agent || !model || !session || !timestamp || !hasUsage)
        return std::nullopt;
    UsageRecord r;
    TokenUsage u;
    for (int i = 0; i < 6; ++i) {
        if (!counts[i])
            return std::nullopt;
        *tokenUsageField(u, i) = *counts[i];
    }
    const auto kind = enumFromName<AgentKind>(*agent);
    const auto when = tokenUsageInstant(*timestamp);
    if (!kind || !when)
        return std::nullopt;
    return UsageRecord{*id, *kind, *model, *when, *session, project, u};
}

} // namespace UsageRecordLine

} // namespace quendle
