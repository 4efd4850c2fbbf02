#include "WembrelCore/agents/ClaudeCodeParser.h"

#include "WembrelCore/agents/LineScan.h"
#include "WembrelCore/agents/TranscriptLines.h"
#include "WembrelCore/agents/TranscriptTimestamp.h"

namespace quendle::ClaudeCodeParser {

namespace {

QString claudeText(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Whether the line holds both "usage" and "assistant" (quotes included): both
// begin with a quote, so only the line's quotes are looked at.
bool claudeMayHoldUsage(QByteArrayView data)
{
    bool usage = false;
    bool assistant = false;
    return LineScan::each(data, '"', [&](qsizetype i) {
        if (!usage)
            usage = LineScan::standsAt(data, i, "\"usage\"", 0);
        if (!assistant)
            assistant = LineScan::standsAt(data, i, "\"assistant\"", 0);
        return usage && assistant;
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
    if (!claudeMayHoldUsage(data))
        return std::nullopt;
    TranscriptLines::ClaudeFields line;
    if (!TranscriptLines::claude(std::string_view(data.data(), size_t(data.size())), line))
        return std::nullopt;
    if (line.type != "assistant" || !line.hasMessage || !line.id || !line.model || !line.hasUsage || !line.timestamp)
        return std::nullopt;
    const auto at
        = TranscriptTimestamp::parse(QByteArrayView(line.timestamp->data(), qsizetype(line.timestamp->size())));
    if (!at)
        return std::nullopt;

    const TranscriptLines::ClaudeUsageFields &u = line.usage;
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
    record.id = claudeText(*line.id);
    record.agent = AgentKind::claudeCode;
    record.model = claudeText(*line.model);
    record.timestamp = *at;
    record.sessionID = line.sessionId ? claudeText(*line.sessionId) : QStringLiteral("unknown");
    record.project = line.cwd ? std::optional<QString>(claudeLastComponent(claudeText(*line.cwd))) : project;
    record.usage = usage;
    return record;
}

std::optional<UsageRecord> parse(QStringView line, const std::optional<QString> &project)
{
    const QByteArray bytes = line.toUtf8();
    return parse(QByteArrayView(bytes), project);
}

} // namespace quendle::ClaudeCodeParser
