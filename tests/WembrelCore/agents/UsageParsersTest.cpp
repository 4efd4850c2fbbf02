#include "WembrelCore/agents/ClaudeCodeParser.h"
#include "WembrelCore/agents/CodexParser.h"
#include "WembrelCore/agents/JSONLTailer.h"
#include "WembrelCore/agents/TranscriptLines.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

QString usageFixture(const char *name)
{
    return QStringLiteral(QUENDLE_TEST_DATA_DIR "/agents/") + QLatin1String(name);
}

QList<QByteArray> fixtureLines(const char *name)
{
    const auto read = JSONLTailer::readRaw(usageFixture(name), std::nullopt, 4 * 1024 * 1024);
    QList<QByteArray> out;
    for (const QByteArrayView line : read.lines)
        out.append(line.toByteArray());
    return out;
}

QDateTime utc(int h, int m, int s, int ms = 0)
{
    return QDateTime(QDate(2026, 3, 1), QTime(h, m, s, ms), Qt::UTC);
}

} // namespace

TEST(ClaudeCodeParser, FixtureGivesOneRecordPerAssistantReply)
{
    QList<UsageRecord> records;
    for (const QByteArray &line : fixtureLines("claude-session.jsonl")) {
        if (auto record = ClaudeCodeParser::parse(QByteArrayView(line), QString("fallback")))
            records.append(*record);
    }
    // Two lines of msg_01 (the aggregator keeps the larger), msg_06; the user line quoting the
    // words, the message without model, zero and negative counts, the cut line and the bad
    // timestamp give nothing.
    ASSERT_EQ(records.size(), 3);
    const UsageRecord &first = records.at(0);
    EXPECT_EQ(first.id, "msg_01");
    EXPECT_EQ(first.agent, AgentKind::claudeCode);
    EXPECT_EQ(first.model, "claude-sonnet-4-6");
    EXPECT_EQ(first.timestamp, utc(10, 0, 5, 250));
    EXPECT_EQ(first.sessionID, "3f2a9c1e-5b7d-4e8f-9a0b-1c2d3e4f5a6b");
    EXPECT_EQ(first.project, QString("app"));
    // The lifetimes win over the aggregate cache write, never added to it.
    EXPECT_EQ(first.usage, (TokenUsage{3, 40, 100, 200, 20000, 0}));
    EXPECT_EQ(records.at(1).id, "msg_01");
    EXPECT_EQ(records.at(1).usage.output, 95);
    EXPECT_EQ(records.at(1).timestamp, utc(10, 0, 6));
    EXPECT_EQ(records.at(2).id, "msg_06");
    EXPECT_EQ(records.at(2).project, QString("app")); // a trailing slash is ignored
}

TEST(ClaudeCodeParser, CountsAndFallbacks)
{
    auto line = [](const QString &usage, const QString &extra = QString()) {
        return QStringLiteral("{\"type\":\"assistant\",\"timestamp\":\"2026-03-01T10:00:00Z\",%1"
                              "\"message\":{\"id\":\"m\",\"model\":\"x\",\"usage\":{%2}}}")
            .arg(extra, usage);
    };
    struct Case {
        QString usage;
        std::optional<TokenUsage> expected;
    };
    const Case cases[] = {
        {"\"cache_creation_input_tokens\":300,\"cache_creation\":{}", TokenUsage{0, 0, 300, 0, 0, 0}},
        {"\"cache_creation_input_tokens\":300,\"cache_creation\":{\"ephemeral_1h_input_tokens\":50}",
         TokenUsage{0, 0, 0, 50, 0, 0}},
        {"\"input_tokens\":1,\"cache_creation_input_tokens\":300", TokenUsage{1, 0, 300, 0, 0, 0}},
        {"\"output_tokens\":0", std::nullopt},
        {"", std::nullopt},
        {"\"output_tokens\":5,\"cache_read_input_tokens\":-1", std::nullopt},
        {"\"output_tokens\":\"5\"", std::nullopt}, // a listed key of the wrong type spoils the line
        {"\"output_tokens\":9223372036854775807,\"input_tokens\":1", std::nullopt}, // past 64 bits
    };
    for (const Case &c : cases) {
        const auto record = ClaudeCodeParser::parse(QStringView(line(c.usage)), std::nullopt);
        EXPECT_EQ(record ? std::optional<TokenUsage>(record->usage) : std::nullopt, c.expected) << c.usage.toStdString();
    }
    // No sessionId: "unknown"; no cwd: the caller's project, or none.
    const auto bare = ClaudeCodeParser::parse(QStringView(line("\"output_tokens\":1")), std::nullopt);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->sessionID, "unknown");
    EXPECT_EQ(bare->project, std::nullopt);
    EXPECT_EQ(ClaudeCodeParser::parse(QStringView(line("\"output_tokens\":1")), QString("p"))->project, QString("p"));
    // A user line that names both words passes the byte test but is no reply.
    EXPECT_FALSE(ClaudeCodeParser::parse(
        QStringView(QStringLiteral("{\"type\":\"user\",\"x\":\"assistant\",\"usage\":{\"output_tokens\":5},"
                                   "\"timestamp\":\"2026-03-01T10:00:00Z\",\"message\":{\"id\":\"m\",\"model\":\"x\","
                                   "\"usage\":{\"output_tokens\":5}}}")),
        std::nullopt));
}

TEST(CodexParser, FixtureRecordsAndLimits)
{
    CodexParser::State state;
    QList<UsageRecord> records;
    for (const QByteArray &line : fixtureLines("codex-session.jsonl")) {
        if (auto record = CodexParser::parse(QByteArrayView(line), state))
            records.append(*record);
    }
    ASSERT_EQ(records.size(), 3);
    const QString session = "0199a2b3-c4d5-7e6f-8a9b-0c1d2e3f4a5b";
    EXPECT_EQ(records.at(0).id, session + ":1200:300:50");
    EXPECT_EQ(records.at(0).agent, AgentKind::codex);
    EXPECT_EQ(records.at(0).model, "gpt-5-codex");
    EXPECT_EQ(records.at(0).project, QString("api"));
    EXPECT_EQ(records.at(0).usage, (TokenUsage{1000, 250, 0, 0, 200, 50}));
    // The repeat adds nothing; the next event adds the differences.
    EXPECT_EQ(records.at(1).usage, (TokenUsage{0, 0, 0, 0, 300, 30}));
    // Counters that went backwards start again from zero.
    EXPECT_EQ(records.at(2).usage, (TokenUsage{100, 10, 0, 0, 0, 0}));
    EXPECT_EQ(state.last, (CodexParser::Totals{100, 0, 10, 0}));

    // The last usable limits: one primary window with a refused millisecond reset (the
    // seconds-after form wins) and a length out of range.
    ASSERT_EQ(state.limits.size(), 1);
    EXPECT_EQ(state.limits.first().id, "primary");
    EXPECT_EQ(state.limits.first().p, 14);
    EXPECT_EQ(state.limits.first().r, double(utc(9, 0, 26).toSecsSinceEpoch() + 60));
    EXPECT_EQ(state.limits.first().m, std::nullopt);
    EXPECT_EQ(state.limitsAt, utc(9, 0, 26));
    const auto reading = state.rateLimits(AIProviderID::codex);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->windows.first().label, "Primary");
    EXPECT_EQ(reading->windows.first().source, "Codex session log");
    EXPECT_EQ(reading->observedAt, utc(9, 0, 26));

    EXPECT_EQ(CodexParser::State::fromJson(state.toJson()), state);
}

TEST(CodexParser, LimitWindowsAndLabels)
{
    CodexParser::State state;
    const QString line = QStringLiteral(
        "{\"timestamp\":\"2026-03-01T09:00:00Z\",\"type\":\"event_msg\",\"payload\":{\"type\":\"token_count\","
        "\"rate_limits\":{\"primary\":{\"used_percent\":100,\"window_minutes\":300,\"resets_at\":1772960400},"
        "\"secondary\":{\"used_percent\":-1,\"window_minutes\":10080}}}}");
    EXPECT_FALSE(CodexParser::parse(QStringView(line), state));
    ASSERT_EQ(state.limits.size(), 1); // a negative percentage drops the window
    EXPECT_EQ(state.limits.first().r, 1772960400.0);

    struct Label {
        std::optional<int> minutes;
        const char *text;
    };
    for (const Label &l : {Label{300, "5 h"}, Label{10080, "7 d"}, Label{90, "90 min"}, Label{1440, "1 d"},
                           Label{std::nullopt, "Secondary"}}) {
        CodexParser::State s;
        s.limits = {{"secondary", 5, std::nullopt, l.minutes}};
        s.limitsAt = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
        EXPECT_EQ(s.rateLimits(AIProviderID::codex)->windows.first().label, QString(l.text));
    }
    CodexParser::State noTime;
    noTime.limits = {{"primary", 5, std::nullopt, 300}};
    EXPECT_FALSE(noTime.rateLimits(AIProviderID::codex));
    CodexParser::State noLimits;
    noLimits.limitsAt = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    EXPECT_FALSE(noLimits.rateLimits(AIProviderID::codex));

    // An unreadable time changes neither limits nor totals.
    CodexParser::State untouched;
    const QString badTime = QStringLiteral(
        "{\"timestamp\":\"yesterday\",\"type\":\"event_msg\",\"payload\":{\"type\":\"token_count\",\"info\":"
        "{\"total_token_usage\":{\"input_tokens\":5}},\"rate_limits\":{\"primary\":{\"used_percent\":5}}}}");
    EXPECT_FALSE(CodexParser::parse(QStringView(badTime), untouched));
    EXPECT_EQ(untouched, CodexParser::State{});

    // Without session_meta or turn_context: "codex" stands in.
    CodexParser::State bare;
    const auto record = CodexParser::parse(
        QStringView(QStringLiteral("{\"timestamp\":\"2026-03-01T09:00:00Z\",\"type\":\"event_msg\",\"payload\":{\"type\":"
                                   "\"token_count\",\"info\":{\"total_token_usage\":{\"output_tokens\":7}}}}")),
        bare);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->sessionID, "codex");
    EXPECT_EQ(record->model, "codex");
    EXPECT_EQ(record->project, std::nullopt);
    EXPECT_EQ(record->id, "codex:0:7:0");
}

TEST(CodexParser, StateJson)
{
    QJsonObject bad{{"sessionID", 5}};
    EXPECT_FALSE(CodexParser::State::fromJson(bad));
    // Broken limits cost only the limits.
    QJsonObject limits{{"limits", QJsonArray{QJsonObject{{"p", 3}}}}, {"limitsAt", "soon"}, {"model", "m"}};
    const auto state = CodexParser::State::fromJson(limits);
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->limits.isEmpty());
    EXPECT_FALSE(state->limitsAt);
    EXPECT_EQ(state->model, QString("m"));
    EXPECT_FALSE(CodexParser::State::fromJson(QJsonObject{{"last", QJsonObject{{"input", 1}}}}));
}

namespace {

std::string linesText(const TranscriptLines::Text &t)
{
    return t ? '"' + std::string(*t) + '"' : std::string("-");
}

std::string linesCount(const TranscriptLines::Count &c)
{
    return c ? std::to_string(*c) : std::string("-");
}

std::string linesNumber(const std::optional<double> &d)
{
    return d ? std::to_string(*d) : std::string("-");
}

// Everything a reader found, as text that outlives the reader's buffers.
std::string linesRead(const TranscriptLines::Kernel &kernel, const QByteArray &line)
{
    const std::string_view bytes(line.constData(), size_t(line.size()));
    TranscriptLines::ClaudeFields c;
    std::string out = TranscriptLines::claude(bytes, c, kernel) ? "claude " : "claude! ";
    for (const auto *t : {&c.type, &c.sessionId, &c.cwd, &c.timestamp, &c.id, &c.model})
        out += linesText(*t) + ' ';
    out += std::to_string(c.hasMessage) + std::to_string(c.hasUsage) + std::to_string(c.usage.hasCacheCreation) + ' ';
    for (const auto *n : {&c.usage.input, &c.usage.output, &c.usage.cacheCreation, &c.usage.cacheRead, &c.usage.eph5m,
                          &c.usage.eph1h})
        out += linesCount(*n) + ' ';
    TranscriptLines::CodexFields x;
    out += TranscriptLines::codex(bytes, x, kernel) ? "| codex " : "| codex! ";
    for (const auto *t : {&x.timestamp, &x.type, &x.payloadType, &x.id, &x.cwd, &x.model})
        out += linesText(*t) + ' ';
    out += std::to_string(x.hasPayload) + std::to_string(x.hasTotals) + std::to_string(x.hasRateLimits) + ' ';
    for (const auto *n : {&x.input, &x.cached, &x.output, &x.reasoning, &x.primary.minutes, &x.secondary.minutes})
        out += linesCount(*n) + ' ';
    for (const auto *w : {&x.primary, &x.secondary})
        out += std::to_string(w->present) + linesNumber(w->usedPercent) + linesNumber(w->resetsAt)
            + linesNumber(w->resetsIn) + ' ';
    return out;
}

} // namespace

TEST(TranscriptLines, EveryBuildThisProcessorRunsReadsAlike)
{
    const std::vector<const TranscriptLines::Kernel *> kernels = TranscriptLines::runnable();
    ASSERT_FALSE(kernels.empty());
    EXPECT_EQ(kernels.front(), &TranscriptLines::active());
    EXPECT_EQ(kernels.back(), &TranscriptLines::baselineKernel);

    QList<QByteArray> lines = fixtureLines("claude-session.jsonl") + fixtureLines("codex-session.jsonl");
    // Escapes and long texts reach the vector string code; numbers, nulls and wrong types the strict reads.
    const QByteArray longText(300, 'x');
    lines += QList<QByteArray>{
        R"({"type":"assistant","message":{"id":"a\"b\\c\u00e9\ud83d\ude00","model":")" + longText + R"(\n","usage":{"input_tokens":300.0,"output_tokens":null,"cache_creation":{"ephemeral_5m_input_tokens":1e3}}},"timestamp":"2026-03-01T10:00:00Z"})",
        R"({"type":"assistant","message":{"id":"x","model":"m","usage":{"input_tokens":1.5}}})",
        R"({"type":"assistant","message":{"id":"x","model":"m","usage":{"input_tokens":"7"}}})",
        R"({"type":"assistant","message":null,"message":{"id":"y","model":"m","usage":{"input_tokens":-3,"output_tokens":9223372036854775807}}})",
        R"({"timestamp":"t","type":"event_msg","payload":{"type":"token_count","info":{"total_token_usage":{"input_tokens":5,"cached_input_tokens":2}},"rate_limits":{"primary":{"used_percent":12.5,"window_minutes":300,"resets_in_seconds":60},"secondary":null}}})",
        R"({"type":"event_msg","payload":{"type":"token_count","rate_limits":{"primary":{"used_percent":"high"}}}})",
        R"({"type":"session_meta","payload":{"id":")" + longText + R"(\t","cwd":"/w/\u0061pi"}})",
        R"({"type":"assistant" "message":{}})",
        R"([1,2])",
        "{\"type\":\"assistant\",\"bad\":\"\xff\"}",
    };
    for (const QByteArray &line : std::as_const(lines)) {
        const std::string baseline = linesRead(TranscriptLines::baselineKernel, line);
        for (const TranscriptLines::Kernel *kernel : kernels)
            EXPECT_EQ(linesRead(*kernel, line), baseline) << kernel->name << ": " << line.constData();
    }
    // The readers unescape.
    TranscriptLines::ClaudeFields c;
    ASSERT_TRUE(TranscriptLines::claude(std::string_view(lines.at(lines.size() - 10).constData()), c));
    EXPECT_EQ(*c.id, "a\"b\\c\u00e9\U0001F600");
}
