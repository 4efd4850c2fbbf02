#include "WembrelCore/agents/ClaudeCodeParser.h"

#include "WembrelCore/agents/JSONLTailer.h"
#include "WembrelCore/agents/SimdLine.h"
#include "WembrelCore/agents/TranscriptTimestamp.h"

namespace quendle::ClaudeCodeParser {

namespace {

namespace od = simdjson::ondemand;

struct ClaudeUsageFields {
    std::optional<qint64> input, output, cacheCreation, cacheRead;
    bool hasCacheCreation = false;
    std::optional<qint64> eph5m, eph1h;
};

struct ClaudeLineFields {
    std::optional<QString> type, sessionId, cwd, timestamp;
    bool hasMessage = false;
    std::optional<QString> id, model;
    bool hasUsage = false;
    ClaudeUsageFields usage;
};

bool claudeUsage(od::object object, ClaudeUsageFields &u)
{
    return SimdLine::fields(object, [&](std::string_view key, od::value v) {
        if (const auto read = SimdLine::ints(key, v, {{"input_tokens", u.input},
                                                      {"output_tokens", u.output},
                                                      {"cache_creation_input_tokens", u.cacheCreation},
                                                      {"cache_read_input_tokens", u.cacheRead}}))
            return *read;
        if (key == "cache_creation") {
            u.eph5m.reset();
            u.eph1h.reset();
            return SimdLine::nested(v, u.hasCacheCreation, [&](od::object inner) {
                return SimdLine::counts(inner, {{"ephemeral_5m_input_tokens", u.eph5m}, {"ephemeral_1h_input_tokens", u.eph1h}});
            });
        }
        return true;
    });
}

bool claudeMessage(od::object object, ClaudeLineFields &line)
{
    return SimdLine::fields(object, [&](std::string_view key, od::value v) {
        if (const auto read = SimdLine::texts(key, v, {{"id", line.id}, {"model", line.model}}))
            return *read;
        if (key == "usage") {
            line.usage = {};
            return SimdLine::nested(v, line.hasUsage, [&](od::object inner) { return claudeUsage(inner, line.usage); });
        }
        return true;
    });
}

bool claudeDecode(QByteArrayView data, ClaudeLineFields &line)
{
    return SimdLine::line(data, [&](std::string_view key, od::value v) {
        if (const auto read = SimdLine::texts(key, v, {{"type", line.type},
                                                       {"sessionId", line.sessionId},
                                                       {"cwd", line.cwd},
                                                       {"timestamp", line.timestamp}}))
            return *read;
        if (key == "message") {
            line.id.reset();
            line.model.reset();
            line.hasUsage = false;
            line.usage = {};
            return SimdLine::nested(v, line.hasMessage, [&](od::object inner) { return claudeMessage(inner, line); });
        }
        return true;
    });
}

// The last path component, a trailing slash ignored.
QString claudeLastComponent(const QString &path)
{
    qsizetype end = path.size();
    while (end > 1 && path.at(end - 1) == QLatin1Char('/'))
        --end;
    const QString trimmed = path.left(end);
    if (trimmed == QLatin1String("/"))
        return trimmed;
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

std::optional<UsageRecord> parse(QByteArrayView data, const std::optional<QString> &project)
{
    if (!JSONLTailer::contains(data, QByteArrayView("\"usage\"")) || !JSONLTailer::contains(data, QByteArrayView("\"assistant\"")))
        return std::nullopt;
    ClaudeLineFields line;
    if (!claudeDecode(data, line))
        return std::nullopt;
    if (line.type != QLatin1String("assistant") || !line.hasMessage || !line.id || !line.model || !line.hasUsage)
        return std::nullopt;
    const auto at = TranscriptTimestamp::parse(line.timestamp);
    if (!at)
        return std::nullopt;

    const ClaudeUsageFields &u = line.usage;
    TokenUsage usage;
    usage.input = u.input.value_or(0);
    usage.output = u.output.value_or(0);
    usage.cacheRead = u.cacheRead.value_or(0);
    if (u.hasCacheCreation) {
        usage.cacheWrite5m = u.eph5m ? *u.eph5m : (u.eph1h ? 0 : u.cacheCreation.value_or(0));
        usage.cacheWrite1h = u.eph1h.value_or(0);
    } else {
        usage.cacheWrite5m = u.cacheCreation.value_or(0);
        usage.cacheWrite1h = 0;
    }
    const qint64 counts[] = {usage.input, usage.output, usage.cacheWrite5m, usage.cacheWrite1h, usage.cacheRead};
    qint64 sum = 0;
    for (const qint64 c : counts) {
        // A sum past 64 bits is no real reply: the line is dropped.
        if (c < 0 || __builtin_add_overflow(sum, c, &sum))
            return std::nullopt;
    }
    if (sum == 0)
        return std::nullopt;

    UsageRecord record;
    record.id = *line.id;
    record.agent = AgentKind::claudeCode;
    record.model = *line.model;
    record.timestamp = *at;
    record.sessionID = line.sessionId.value_or(QStringLiteral("unknown"));
    record.project = line.cwd ? std::optional<QString>(claudeLastComponent(*line.cwd)) : project;
    record.usage = usage;
    return record;
}

std::optional<UsageRecord> parse(QStringView line, const std::optional<QString> &project)
{
    const QByteArray bytes = line.toUtf8();
    return parse(QByteArrayView(bytes), project);
}

} // namespace quendle::ClaudeCodeParser
