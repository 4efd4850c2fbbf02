#include "WembrelCore/agents/ClaudeCodeParser.h"

#include "WembrelCore/agents/JSONLTailer.h"
#include "WembrelCore/agents/SimdLine.h"
#include "WembrelCore/agents/TranscriptTimestamp.h"

namespace quendle::ClaudeCodeParser {

namespace {

namespace od = simdjson::ondemand;
using SimdLine::Got;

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

// Every listed key is optional; one of the wrong JSON type spoils the line.
#define CLAUDE_READ(call)                                                                                              \
    if ((call) == Got::wrongType)                                                                                      \
        return false;

bool claudeCacheCreation(od::object object, ClaudeUsageFields &u)
{
    for (auto item : object) {
        od::field field;
        std::string_view key;
        if (std::move(item).get(field) || field.unescaped_key().get(key))
            return false;
        if (key == "ephemeral_5m_input_tokens") {
            CLAUDE_READ(SimdLine::int64(field.value(), u.eph5m))
        } else if (key == "ephemeral_1h_input_tokens") {
            CLAUDE_READ(SimdLine::int64(field.value(), u.eph1h))
        }
    }
    return true;
}

bool claudeUsage(od::object object, ClaudeUsageFields &u)
{
    for (auto item : object) {
        od::field field;
        std::string_view key;
        if (std::move(item).get(field) || field.unescaped_key().get(key))
            return false;
        if (key == "input_tokens") {
            CLAUDE_READ(SimdLine::int64(field.value(), u.input))
        } else if (key == "output_tokens") {
            CLAUDE_READ(SimdLine::int64(field.value(), u.output))
        } else if (key == "cache_creation_input_tokens") {
            CLAUDE_READ(SimdLine::int64(field.value(), u.cacheCreation))
        } else if (key == "cache_read_input_tokens") {
            CLAUDE_READ(SimdLine::int64(field.value(), u.cacheRead))
        } else if (key == "cache_creation") {
            od::object inner;
            const Got got = SimdLine::object(field.value(), inner);
            if (got == Got::wrongType)
                return false;
            u.hasCacheCreation = got == Got::ok;
            u.eph5m.reset();
            u.eph1h.reset();
            if (got == Got::ok && !claudeCacheCreation(inner, u))
                return false;
        }
    }
    return true;
}

bool claudeMessage(od::object object, ClaudeLineFields &line)
{
    for (auto item : object) {
        od::field field;
        std::string_view key;
        if (std::move(item).get(field) || field.unescaped_key().get(key))
            return false;
        if (key == "id") {
            CLAUDE_READ(SimdLine::text(field.value(), line.id))
        } else if (key == "model") {
            CLAUDE_READ(SimdLine::text(field.value(), line.model))
        } else if (key == "usage") {
            od::object inner;
            const Got got = SimdLine::object(field.value(), inner);
            if (got == Got::wrongType)
                return false;
            line.hasUsage = got == Got::ok;
            line.usage = {};
            if (got == Got::ok && !claudeUsage(inner, line.usage))
                return false;
        }
    }
    return true;
}

bool claudeDecode(QByteArrayView data, ClaudeLineFields &line)
{
    od::document doc;
    if (SimdLine::parser().iterate(SimdLine::padded(data)).get(doc))
        return false;
    od::object root;
    if (doc.get_object().get(root))
        return false;
    for (auto item : root) {
        od::field field;
        std::string_view key;
        if (std::move(item).get(field) || field.unescaped_key().get(key))
            return false;
        if (key == "type") {
            CLAUDE_READ(SimdLine::text(field.value(), line.type))
        } else if (key == "sessionId") {
            CLAUDE_READ(SimdLine::text(field.value(), line.sessionId))
        } else if (key == "cwd") {
            CLAUDE_READ(SimdLine::text(field.value(), line.cwd))
        } else if (key == "timestamp") {
            CLAUDE_READ(SimdLine::text(field.value(), line.timestamp))
        } else if (key == "message") {
            od::object inner;
            const Got got = SimdLine::object(field.value(), inner);
            if (got == Got::wrongType)
                return false;
            line.hasMessage = got == Got::ok;
            line.id.reset();
            line.model.reset();
            line.hasUsage = false;
            line.usage = {};
            if (got == Got::ok && !claudeMessage(inner, line))
                return false;
        }
    }
    return true;
}

#undef CLAUDE_READ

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
