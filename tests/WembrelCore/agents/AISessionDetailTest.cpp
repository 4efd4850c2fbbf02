#include "WembrelCore/agents/AISessionDetail.h"

#include <gtest/gtest.h>

using namespace quendle;
using Row = AISessionDetail::Row;
using Tone = AISessionDetail::Row::Tone;
using State = AgentTimeline::State;

namespace {

const QString detailUUID = QStringLiteral("0b7c1f3e-2a4d-4e5f-8a9b-1c2d3e4f5a6b");

QDateTime detailAt(int hour, int minute)
{
    return QDateTime(QDate(2026, 3, 2), QTime(hour, minute), QTimeZone::utc());
}

AgentTimeline::Session detailSession(QList<AgentTimeline::Step> steps)
{
    AgentTimeline::Session s;
    s.id = detailUUID;
    s.agent = QStringLiteral("Claude Code");
    s.project = QStringLiteral("api");
    s.steps = std::move(steps);
    return s;
}

AgentStep detailStep(AgentStepKind kind, const QString &subject, const QDateTime &at,
                     std::optional<QString> id = std::nullopt, std::optional<bool> failed = std::nullopt)
{
    return AgentStep{kind, subject, at, std::move(id), failed};
}

QStringList detailTitles(const QList<Row> &rows)
{
    QStringList out;
    for (const Row &r : rows)
        out << r.title;
    return out;
}

} // namespace

TEST(AISessionDetail, TimelineAloneGivesStartWaitsAndFinish)
{
    const auto s = detailSession({{State::working, detailAt(10, 0)},
                                  {State::needsYou, detailAt(10, 5)},
                                  {State::working, detailAt(10, 7)},
                                  {State::finished, detailAt(10, 20)}});
    const QList<Row> rows = AISessionDetail::rows(s, std::nullopt);
    const QList<Row> expected = {
        {detailAt(10, 20), "checkmark.circle", Tone::done, "Finished", 0},
        {detailAt(10, 5), "hand.raised", Tone::waiting, "Waiting: waiting for you", 1},
        {detailAt(10, 0), "play.circle", Tone::quiet, "Started", 2},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(AISessionDetail::rows(detailSession({}), std::nullopt).isEmpty());
}

TEST(AISessionDetail, CurrentWaitNamesThePendingStepAndHidesIt)
{
    const auto s = detailSession({{State::working, detailAt(10, 0)}, {State::needsYou, detailAt(10, 6)}});
    SessionSteps feed;
    feed.steps = {detailStep(AgentStepKind::read, "a.swift", detailAt(10, 2), "r1"),
                  detailStep(AgentStepKind::command, "npm test", detailAt(10, 5), "c1")};
    feed.pending = {feed.steps.last()};
    const QList<Row> rows = AISessionDetail::rows(s, feed);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].symbol, "hand.raised");
    EXPECT_EQ(rows[0].tone, Tone::waiting);
    EXPECT_EQ(rows[0].title, QStringLiteral("Waiting: approve command \u00B7 npm test"));
    EXPECT_EQ(rows[1].symbol, "doc.text"); // the pending command is not a step row
    EXPECT_EQ(rows[2].title, "Started");

    // Once it is working again the same step shows as a step.
    auto working = s;
    working.steps.append({State::working, detailAt(10, 8)});
    const QList<Row> after = AISessionDetail::rows(working, feed);
    EXPECT_EQ(after[0].title, "Waiting: waiting for you");
    EXPECT_EQ(after[1].symbol, "terminal");
}

TEST(AISessionDetail, FullFeedSkipsOlderTimelineButKeepsNewer)
{
    const auto s = detailSession({{State::working, detailAt(9, 0)}, {State::finished, detailAt(11, 30)}});
    SessionSteps feed;
    const QList<AgentStepKind> kinds = {AgentStepKind::read, AgentStepKind::search, AgentStepKind::command,
                                        AgentStepKind::web, AgentStepKind::plan, AgentStepKind::agent};
    for (int i = 0; i < kinds.size(); ++i)
        feed.steps.append(detailStep(kinds[i], QString("s%1").arg(i), detailAt(11, i * 5)));
    const QList<Row> rows = AISessionDetail::rows(s, feed);
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0].title, "Finished");
    EXPECT_EQ(rows[5].at, detailAt(11, 5)); // the oldest feed row (11:00) fell off
    EXPECT_FALSE(detailTitles(rows).contains("Started"));
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].index, i);
}

TEST(AISessionDetail, FailedStepsAndTiesKeepFeedFirst)
{
    const auto s = detailSession({{State::working, detailAt(10, 0)}});
    SessionSteps feed;
    feed.steps = {detailStep(AgentStepKind::command, "make", detailAt(10, 0), "c1", true)};
    const QList<Row> rows = AISessionDetail::rows(s, feed);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].symbol, "terminal");
    EXPECT_EQ(rows[0].tone, Tone::failed);
    EXPECT_EQ(rows[1].title, "Started");
}

TEST(AISessionDetail, SymbolsOfEveryKind)
{
    const QList<std::pair<AgentStepKind, QString>> table = {
        {AgentStepKind::edit, "pencil"},          {AgentStepKind::write, "square.and.pencil"},
        {AgentStepKind::read, "doc.text"},        {AgentStepKind::search, "magnifyingglass"},
        {AgentStepKind::command, "terminal"},     {AgentStepKind::build, "terminal"},
        {AgentStepKind::install, "terminal"},     {AgentStepKind::git, "terminal"},
        {AgentStepKind::test, "checkmark.seal"},  {AgentStepKind::web, "globe"},
        {AgentStepKind::agent, "person.2"},       {AgentStepKind::plan, "list.bullet"},
        {AgentStepKind::tool, "wrench.and.screwdriver"},
    };
    for (const auto &[kind, name] : table)
        EXPECT_EQ(AISessionDetail::symbol(kind), name) << int(kind);
}

TEST(AISessionDetail, HeightsByRowCount)
{
    const QList<std::tuple<qsizetype, int, int>> table = {
        // rows, framed, reported
        {0, 135, 159}, {1, 135, 159}, {2, 172, 196}, {6, 320, 344}, {10, 320, 344},
    };
    for (const auto &[count, framed, reported] : table) {
        EXPECT_EQ(AISessionDetail::frameHeight(count), framed) << count;
        EXPECT_EQ(AISessionDetail::height(count), reported) << count;
    }
    EXPECT_EQ(AISessionDetail::height(std::nullopt, std::nullopt), 159);
    const auto twoRows = detailSession({{State::working, detailAt(10, 0)}, {State::finished, detailAt(10, 9)}});
    EXPECT_EQ(AISessionDetail::height(twoRows, std::nullopt), 196);
}

TEST(AISessionDetail, TitleFallsBack)
{
    EXPECT_EQ(AISessionDetail::title(std::nullopt, {}), "Agent session");
    auto s = detailSession({});
    s.path = QStringLiteral("/home/u/code/api/src");
    EXPECT_EQ(AISessionDetail::title(s, {{"/home/u/code/api", "API"}}), QStringLiteral("Claude Code \u00B7 API"));
    s.agent.clear();
    s.project.clear();
    s.path.reset();
    EXPECT_EQ(AISessionDetail::title(s, {}), QStringLiteral("Agent \u00B7 Other folder"));
}

TEST(AISessionDetail, HeaderFactsAndStatus)
{
    const AgentRowModel::Clock clock{QTimeZone::utc(), true};
    auto s = detailSession({{State::working, detailAt(10, 0)}});
    EXPECT_EQ(AISessionDetail::header(s, std::nullopt, clock),
              (AISessionDetail::Header{"started 10:00", "Working since 10:00", AISessionDetail::Header::Tone::secondary}));

    s.branch = QStringLiteral("main");
    s.steps.append({State::needsYou, detailAt(10, 4)});
    SessionSteps feed;
    feed.contextTokens = 50000;
    feed.contextWindow = 200000;
    feed.model = QStringLiteral("claude-opus-4-1");
    const auto h = AISessionDetail::header(s, feed, clock);
    EXPECT_EQ(h.facts, QStringLiteral("main \u00B7 started 10:00 \u00B7 25% context \u00B7 Opus"));
    EXPECT_EQ(h.status, "Needs you since 10:04");
    EXPECT_EQ(h.tone, AISessionDetail::Header::Tone::warn);

    s.steps.append({State::finished, detailAt(14, 30)});
    EXPECT_EQ(AISessionDetail::header(s, std::nullopt, {QTimeZone::utc(), false}).status, "Finished 2:30 PM");
}

TEST(AISessionDetail, ActionsByPendingAndResume)
{
    auto s = detailSession({{State::working, detailAt(10, 0)}});
    s.path = QStringLiteral("/home/u/api"); // Claude Code resumes only inside a folder
    auto summary = [](const QList<AISessionDetail::Action> &actions) {
        QStringList out;
        for (const auto &a : actions)
            out << QString("%1/%2/%3").arg(a.title, a.primary ? "p" : "s", a.focusID ? QString::number(a.focusColumn) : "-");
        return out;
    };
    EXPECT_EQ(summary(AISessionDetail::actions(s, std::nullopt)),
              (QStringList{"Open Terminal/p/0", "Copy resume command/s/1", "Show transcript/s/2"}));
    const auto asked = AISessionDetail::actions(s, QStringLiteral("Run npm test?"));
    EXPECT_EQ(summary(asked),
              (QStringList{"Answer/p/-", "Open Terminal/s/0", "Copy resume command/s/1", "Show transcript/s/2"}));
    EXPECT_EQ(asked[0].tooltip, "Run npm test?");

    s.path.reset();
    EXPECT_EQ(summary(AISessionDetail::actions(s, std::nullopt)), (QStringList{"Open Terminal/p/0", "Show transcript/s/1"}));
    s.path = QStringLiteral("/home/u/api");
    s.agent = QStringLiteral("Cursor"); // no resume command
    EXPECT_EQ(summary(AISessionDetail::actions(s, std::nullopt)), (QStringList{"Open Terminal/p/0", "Show transcript/s/1"}));
}
