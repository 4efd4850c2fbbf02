#include "WembrelCore/agents/AgentStepExtractor.h"
#include "WembrelCore/agents/AgentSteps.h"
#include "WembrelCore/agents/CommandStep.h"
#include "WembrelCore/agents/JSONLTailer.h"
#include "WembrelCore/agents/StepTitle.h"

#include <gtest/gtest.h>

using namespace quendle;
using Event = AgentStepExtractor::Event;
using K = AgentStepKind;

namespace {

QDateTime stepAt(int seconds)
{
    return QDateTime::fromSecsSinceEpoch(1772000000 + seconds, Qt::UTC);
}

AgentStep stepOf(K kind, int at, std::optional<QString> id = std::nullopt, std::optional<QString> subject = std::nullopt)
{
    return AgentStep{kind, subject, stepAt(at), id, std::nullopt};
}

QList<Event> stepFixture(const char *name, bool claude)
{
    const auto read = JSONLTailer::readRaw(QStringLiteral(QUENDLE_TEST_DATA_DIR "/agents/") + QLatin1String(name),
                                           std::nullopt, 1 << 20);
    QList<Event> events;
    for (const QByteArrayView line : read.lines)
        events += claude ? AgentStepExtractor::claude(line) : AgentStepExtractor::codex(line);
    return events;
}

} // namespace

TEST(SessionSteps, RollingFeedPendingAndResults)
{
    SessionSteps feed;
    EXPECT_FALSE(feed.last());
    EXPECT_FALSE(feed.waitingOn());
    EXPECT_FALSE(feed.contextPercent());
    for (int i = 0; i < 11; ++i)
        feed.apply(Event::tool(stepOf(K::read, i, QString::number(i))));
    EXPECT_EQ(feed.steps.size(), 10);
    EXPECT_EQ(feed.steps.first().id, QString("1"));
    EXPECT_EQ(feed.last()->id, QString("10"));
    EXPECT_EQ(feed.pending.size(), 8);
    EXPECT_EQ(feed.waitingOn()->id, QString("10"));
    EXPECT_EQ(feed.updated, stepAt(10));

    // "2" already left pending but is still in steps: it is marked all the same.
    feed.apply(Event::results({"10", "2"}, true));
    EXPECT_EQ(feed.waitingOn()->id, QString("9"));
    EXPECT_EQ(feed.steps.last().failed, true);
    EXPECT_EQ(feed.steps.at(1).failed, true);
    feed.apply(Event::results({"9"}, std::nullopt));
    EXPECT_EQ(feed.steps.at(8).failed, std::nullopt);

    feed.apply(Event::tool(stepOf(K::command, 3))); // no id: never pending; older: updated stays
    EXPECT_EQ(feed.last()->kind, K::command);
    EXPECT_EQ(feed.updated, stepAt(10));
    feed.apply(Event::reply(stepAt(20)));
    EXPECT_TRUE(feed.pending.isEmpty());
    EXPECT_EQ(feed.steps.size(), 10);
    EXPECT_EQ(feed.updated, stepAt(20));

    feed.apply(Event::context(100, 400000, QString("m1")));
    feed.apply(Event::context(200, std::nullopt, std::nullopt));
    EXPECT_EQ(feed.contextWindow, 400000);
    EXPECT_EQ(feed.model, QString("m1"));
    EXPECT_EQ(feed.contextTokens, 200);
}

TEST(SessionSteps, ContextPercent)
{
    struct Case {
        std::optional<qint64> tokens, window;
        std::optional<int> percent;
    };
    for (const Case &c : {Case{50000, {}, 25}, Case{200000, {}, 100}, Case{200001, {}, 20}, Case{5000, 1000000, 1},
                          Case{150000, 128000, 100}, Case{0, {}, {}}, Case{10, 0, {}}, Case{{}, 100, {}}}) {
        SessionSteps feed;
        feed.contextTokens = c.tokens;
        feed.contextWindow = c.window;
        EXPECT_EQ(feed.contextPercent(), c.percent) << c.tokens.value_or(-1);
    }
}

TEST(AgentStepIndex, BoundedByUpdateOrder)
{
    AgentStepIndex index;
    index.apply({}, "s");
    EXPECT_FALSE(index["s"]);
    EXPECT_TRUE(index.order.isEmpty());
    for (int i = 0; i < 24; ++i)
        index.apply({Event::reply(stepAt(i))}, QString::number(i));
    index.apply({Event::reply(stepAt(99))}, "0"); // the oldest moves to the end
    index.apply({Event::reply(stepAt(100))}, "new");
    EXPECT_EQ(index.order.size(), 24);
    EXPECT_FALSE(index["1"]);
    EXPECT_TRUE(index["0"]);
    EXPECT_EQ(index.order.last(), "new");
    EXPECT_EQ(index.sessions.size(), 24);

    SessionSteps replaced;
    replaced.model = "x";
    index.replace("2", replaced);
    EXPECT_EQ(index["2"], replaced);
    EXPECT_EQ(index.order.last(), "2");
    EXPECT_TRUE(index["3"]);
    index.replace("fresh", replaced); // a new session evicts the oldest
    EXPECT_FALSE(index["3"]);
    index.reset("2");
    EXPECT_FALSE(index["2"]);
    index.reset("missing");
    index.clear();
    EXPECT_EQ(index, AgentStepIndex{});
}

TEST(CommandStep, Classification)
{
    struct Case {
        const char *command;
        K kind;
        std::optional<QString> subject;
    };
    const Case cases[] = {
        {"cd app && npm test", K::test, {}},
        {"ls -la | grep foo", K::command, "ls"},
        {"FOO=1 BAR=2", K::command, {}},
        {"FOO=1 npm test", K::test, {}},
        {"sudo apt-get install jq", K::install, {}},
        {"/usr/bin/env npm run build", K::build, {}},
        {"env -i npm test", K::test, {}},
        {"sudo -u bob npm test", K::command, {}},
        {"timeout 60 pytest", K::command, {}},
        {"python3 -m pytest -q", K::test, {}},
        {"python3 -m pip install requests", K::install, {}},
        {"python script.py", K::command, "python"},
        {"npx jest --watch", K::test, {}},
        {"npx prettier --write .", K::command, "prettier"},
        {"bundle exec rspec", K::test, {}},
        {"poetry run pytest", K::test, {}},
        {"poetry install", K::install, {}},
        {"pipenv install", K::command, "pipenv"},
        {"uv pip install x", K::install, {}},
        {"make", K::build, {}},
        {"make lint", K::command, "make"},
        {"make unit-test", K::test, {}},
        {"just check", K::test, {}},
        {"go test ./...", K::test, {}},
        {"dotnet watch test", K::test, {}},
        {"go vet", K::command, "go"},
        {"xcodebuild -scheme App", K::build, {}},
        {"cargo add serde", K::install, {}},
        {"npm run build:prod", K::build, {}},
        {"npm t", K::test, {}},
        {"npm ci", K::install, {}},
        {"yarn", K::install, {}},
        {"yarn dev", K::command, "yarn"},
        {"brew upgrade", K::install, {}},
        {"apt-get update", K::command, "apt-get"},
        {"vite", K::command, "vite"},
        {"vite build", K::build, {}},
        {"tsc --noEmit", K::build, {}},
        {"git commit -m \"fix: it's done\"", K::git, "git"},
        {"gh pr list", K::git, "gh"},
        {"./Build.sh", K::command, {}},
        {"./run.sh", K::command, "run.sh"},
        {"", K::command, {}},
        {" && ; | ", K::command, {}},
        {"pushd x; cargo build", K::build, {}},
        {"'npm' \"test\"", K::test, {}},
    };
    for (const Case &c : cases) {
        const auto got = CommandStep::classify(QString::fromUtf8(c.command));
        EXPECT_EQ(got.kind, c.kind) << c.command;
        EXPECT_EQ(got.subject, c.subject) << c.command;
    }
    EXPECT_EQ(CommandStep::splitWords("a\"b c\"d '' e"), (QStringList{"ab cd", "e"}));
}

TEST(StepFile, BaseName)
{
    EXPECT_EQ(StepFile::baseName(QString("/Users/me/app/src/main.c")), QString("main.c"));
    EXPECT_EQ(StepFile::baseName(QString("/tmp/dir/")), QString("dir"));
    EXPECT_FALSE(StepFile::baseName(QString("/")));
    EXPECT_FALSE(StepFile::baseName(QString("")));
    EXPECT_FALSE(StepFile::baseName(std::nullopt));
    EXPECT_FALSE(StepFile::baseName(QString("/x/") + QString(61, 'a')));
    EXPECT_TRUE(StepFile::baseName(QString("/x/") + QString(60, 'a')));
    EXPECT_FALSE(StepFile::baseName(QString("/x/a\tb")));
}

TEST(AgentStepExtractor, ClaudeFixture)
{
    const QList<Event> events = stepFixture("claude-session.jsonl", true);
    const QDateTime t5 = QDateTime(QDate(2026, 3, 1), QTime(10, 0, 5, 250), Qt::UTC);
    const QDateTime t6 = QDateTime(QDate(2026, 3, 1), QTime(10, 0, 6), Qt::UTC);
    const QList<Event> expected{
        Event::context(20303, std::nullopt, QString("claude-sonnet-4-6")),
        Event::reply(t5),
        Event::tool(AgentStep{K::read, QString("login.ts"), t5, QString("toolu_01"), std::nullopt}),
        Event::context(20303, std::nullopt, QString("claude-sonnet-4-6")),
        Event::tool(AgentStep{K::test, std::nullopt, t6, QString("toolu_02"), std::nullopt}),
        Event::results({"toolu_01", "toolu_02"}, true),
        // No model still gives a context; zero and negative counts give none; a synthetic reply is only a reply.
        Event::context(5, std::nullopt, std::nullopt),
        Event::reply(QDateTime(QDate(2026, 3, 1), QTime(10, 0, 10), Qt::UTC)),
        Event::reply(QDateTime(QDate(2026, 3, 1), QTime(10, 0, 13), Qt::UTC)),
        Event::context(10, std::nullopt, QString("claude-opus-4-6")),
        Event::tool(AgentStep{K::edit, QString("login.ts"), QDateTime(QDate(2026, 3, 1), QTime(10, 1), Qt::UTC),
                              QString("toolu_03"), std::nullopt}),
    };
    ASSERT_EQ(events.size(), expected.size());
    for (qsizetype i = 0; i < events.size(); ++i)
        EXPECT_EQ(events.at(i), expected.at(i)) << i;
}

TEST(AgentStepExtractor, ClaudeLines)
{
    auto assistant = [](const QString &model, const QString &content) {
        return QStringLiteral("{\"type\":\"assistant\",\"timestamp\":\"2026-03-01T10:00:00Z\",\"message\":{%1"
                              "\"usage\":{\"input_tokens\":3,\"cache_creation_input_tokens\":1000,"
                              "\"cache_read_input_tokens\":20000},\"content\":%2}}")
            .arg(model, content)
            .toUtf8();
    };
    const QByteArray edit = "{\"type\":\"tool_use\",\"id\":\"e1\",\"name\":\"Edit\",\"input\":{\"file_path\":\"/x/y/c.txt\"}}";
    auto line = assistant("\"model\":\"m\",", "[{\"type\":\"text\",\"text\":\"hi\"}," + edit + "]");
    auto events = AgentStepExtractor::claude(line);
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events.at(0), Event::context(21003, std::nullopt, QString("m")));
    EXPECT_TRUE(std::holds_alternative<Event::Reply>(events.at(1).value));
    EXPECT_EQ(std::get<Event::Tool>(events.at(2).value).step.subject, QString("c.txt"));

    EXPECT_EQ(AgentStepExtractor::claude(assistant("\"model\":\"<synthetic>\",", "[" + edit + "]")).size(), 1);
    EXPECT_EQ(AgentStepExtractor::claude(assistant("", "\"plain text\"")).size(), 1); // context only
    EXPECT_EQ(AgentStepExtractor::claude(assistant("", "[1," + edit + ",\"x\"," + edit + "]")).size(), 3);
    QByteArray many = "[";
    for (int i = 0; i < 70; ++i)
        many += (i ? "," : "") + edit;
    EXPECT_EQ(AgentStepExtractor::claude(assistant("", many + "]")).size(), 65);

    // A 100-character id is cut to 64 on both sides, so call and result still pair.
    const QByteArray longId(100, 'a');
    const auto results = AgentStepExtractor::claude("{\"type\":\"user\",\"content\":[{\"type\":\"tool_result\",\"tool_use_id\":\""
                                                    + longId + "\"}]}");
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(std::get<Event::Results>(results.first().value).ids, QStringList{QString(64, 'a')});
    EXPECT_EQ(std::get<Event::Results>(results.first().value).failed, false);
    EXPECT_TRUE(AgentStepExtractor::claude("{\"type\": \"tool_result\", \"tool_use_id\": \"x\"}").isEmpty());

    struct Tool {
        const char *name;
        K kind;
        std::optional<QString> subject;
    };
    for (const Tool &t : {Tool{"mcp__claude_ai_Slack__send", K::tool, "claude-ai-Slack"}, Tool{"mcp__", K::tool, {}},
                          Tool{"my.tool", K::tool, {}}, Tool{"Bash", K::command, {}}, Tool{"Glob", K::search, {}},
                          Tool{"TodoWrite", K::plan, {}}, Tool{"Task", K::agent, {}}, Tool{"WebFetch", K::web, {}},
                          Tool{"abcdefghijabcdefghijabcdefghijabc", K::tool, {}}, Tool{"Skill", K::tool, "Skill"}}) {
        const auto got = AgentStepExtractor::claude(
            assistant("", QStringLiteral("[{\"type\":\"tool_use\",\"name\":\"%1\"}]").arg(t.name)));
        ASSERT_EQ(got.size(), 2) << t.name;
        const AgentStep step = std::get<Event::Tool>(got.at(1).value).step;
        EXPECT_EQ(step.kind, t.kind) << t.name;
        EXPECT_EQ(step.subject, t.subject) << t.name;
    }
    EXPECT_TRUE(AgentStepExtractor::claude("{\"type\":\"assistant\",\"message\":{\"content\":[" + edit + "]}}").isEmpty());
}

TEST(AgentStepExtractor, CodexFixtureAndLines)
{
    const QList<Event> events = stepFixture("codex-session.jsonl", false);
    auto at = [](int s) { return QDateTime(QDate(2026, 3, 1), QTime(9, 0, s), Qt::UTC); };
    const QList<Event> expected{
        Event::tool(AgentStep{K::test, std::nullopt, at(3), QString("call_1"), std::nullopt}),
        Event::results({"call_1"}, std::nullopt),
        Event::context(1200, 258400, std::nullopt),
        Event::tool(AgentStep{K::edit, QString("limiter.rs"), at(20), QString("call_2"), std::nullopt}),
        Event::reply(at(30)),
    };
    ASSERT_EQ(events.size(), expected.size());
    for (qsizetype i = 0; i < events.size(); ++i)
        EXPECT_EQ(events.at(i), expected.at(i)) << i;

    auto call = [](const QString &payload) {
        const QByteArray line = QStringLiteral("{\"timestamp\":\"2026-03-01T09:00:00Z\",\"type\":\"response_item\","
                                               "\"payload\":{\"call_id\":\"c\",%1}}")
                                    .arg(payload)
                                    .toUtf8();
        const auto got = AgentStepExtractor::codex(line);
        return got.isEmpty() ? std::optional<AgentStep>() : std::get<Event::Tool>(got.first().value).step;
    };
    struct Case {
        QString payload;
        K kind;
        std::optional<QString> subject;
    };
    const Case cases[] = {
        {R"j("type":"function_call","name":"shell","arguments":"{\"command\":[\"bash\",\"-lc\",\"cd x\"]}")j", K::command, {}},
        {R"j("type":"function_call","name":"shell","arguments":"{\"cmd\":\"git status\"}")j", K::git, "git"},
        {R"j("type":"function_call","name":"shell","arguments":"not json")j", K::command, {}},
        {R"j("type":"function_call","name":"shell","arguments":"{\"command\":5}")j", K::command, {}},
        {R"j("type":"custom_tool_call","name":"apply_patch","input":"*** Update File: a.c\n*** Add File: b.c")j", K::edit, {}},
        {R"j("type":"custom_tool_call","name":"exec","input":"run({cmd: \"cargo build\"})")j", K::build, {}},
        {R"j("type":"custom_tool_call","name":"exec","input":"web_search('x')")j", K::web, {}},
        {R"j("type":"local_shell_call","action":{"command":["npm","test"]})j", K::test, {}},
        {R"j("type":"function_call","name":"update_plan")j", K::plan, {}},
        {R"j("type":"function_call","name":"view_image")j", K::read, {}},
        {R"j("type":"function_call","name":"my_tool")j", K::tool, "my_tool"},
    };
    for (const Case &c : cases) {
        const auto step = call(c.payload);
        ASSERT_TRUE(step) << c.payload.toStdString();
        EXPECT_EQ(step->kind, c.kind) << c.payload.toStdString();
        EXPECT_EQ(step->subject, c.subject) << c.payload.toStdString();
    }
    EXPECT_TRUE(AgentStepExtractor::codex(R"j({"timestamp":"2026-03-01T09:00:00Z","type":"response_item","payload":{"type":"function_call_output"}})j").isEmpty());
    EXPECT_TRUE(AgentStepExtractor::codex(R"j({"timestamp":"2026-03-01T09:00:00Z","type":"response_item","payload":{"type":"message","role":"user","content":"assistant"}})j").isEmpty());
}

TEST(AgentStepExtractor, WrongTypesSpoilTheLineOnlyWhereStrict)
{
    auto claude = [](const QString &message) {
        return AgentStepExtractor::claude(
            QStringLiteral("{\"type\":\"assistant\",\"timestamp\":\"2026-03-01T10:00:00Z\",\"message\":{%1}}").arg(message).toUtf8());
    };
    // Inside a content block a wrong type reads as nothing.
    const auto oddInput = claude("\"content\":[{\"type\":\"tool_use\",\"name\":\"Edit\",\"input\":\"x\"}]");
    ASSERT_EQ(oddInput.size(), 1);
    EXPECT_EQ(std::get<Event::Tool>(oddInput.first().value).step.kind, K::edit);
    EXPECT_EQ(std::get<Event::Tool>(oddInput.first().value).step.subject, std::nullopt);
    const auto oddPath = claude("\"content\":[{\"type\":\"tool_use\",\"name\":\"Read\",\"input\":{\"file_path\":5}}]");
    ASSERT_EQ(oddPath.size(), 1);
    EXPECT_EQ(std::get<Event::Tool>(oddPath.first().value).step.subject, std::nullopt);
    // A null usage is no usage; the tool still counts.
    EXPECT_EQ(claude("\"usage\":null,\"content\":[{\"type\":\"text\"}]").size(), 1);
    // On the message itself a wrong type drops the whole line.
    EXPECT_TRUE(claude("\"usage\":\"3\",\"content\":[{\"type\":\"text\"}]").isEmpty());
    EXPECT_TRUE(claude("\"usage\":{\"input_tokens\":\"3\"},\"content\":[{\"type\":\"text\"}]").isEmpty());
    EXPECT_TRUE(claude("\"usage\":{\"cache_read_input_tokens\":1.5},\"content\":[{\"type\":\"text\"}]").isEmpty());
    EXPECT_TRUE(claude("\"model\":5,\"content\":[{\"type\":\"text\"}]").isEmpty());
    // A later message replaces an earlier one whole.
    const auto twice = claude("\"usage\":{\"input_tokens\":7}},\"message\":{\"content\":[{\"type\":\"text\"}]");
    ASSERT_EQ(twice.size(), 1);
    EXPECT_TRUE(std::holds_alternative<Event::Reply>(twice.first().value));

    auto codex = [](const QString &type, const QString &payload) {
        return AgentStepExtractor::codex(QStringLiteral("{\"timestamp\":\"2026-03-01T09:00:00Z\",\"type\":\"%1\",\"payload\":{%2}}")
                                             .arg(type, payload)
                                             .toUtf8());
    };
    const QString shell = "\"type\":\"local_shell_call\",\"call_id\":\"c\",";
    EXPECT_TRUE(codex("response_item", shell + "\"action\":\"npm test\"").isEmpty());
    EXPECT_TRUE(codex("response_item", shell + "\"action\":{\"command\":\"npm test\"}").isEmpty());
    EXPECT_TRUE(codex("response_item", shell + "\"action\":{\"command\":[\"npm\",5]}").isEmpty());
    const auto noAction = codex("response_item", shell + "\"action\":null");
    ASSERT_EQ(noAction.size(), 1);
    EXPECT_EQ(std::get<Event::Tool>(noAction.first().value).step.kind, K::command);

    auto shellArgs = [&](const QString &arguments) {
        const auto got = codex("response_item", "\"type\":\"function_call\",\"name\":\"shell\",\"arguments\":\"" + arguments + "\"");
        return got.size() == 1 ? std::get<Event::Tool>(got.first().value).step.kind : K::tool;
    };
    EXPECT_EQ(shellArgs(R"j({\"command\":\"npm test\"})j"), K::test);
    EXPECT_EQ(shellArgs(R"j({\"command\":\"npm test\",\"cmd\":5})j"), K::command);
    EXPECT_EQ(shellArgs(R"j({\"command\":[\"npm\",\"test\"],\"command\":null})j"), K::command);

    const QString count = "\"type\":\"token_count\",";
    EXPECT_EQ(codex("event_msg", count + "\"info\":{\"last_token_usage\":{\"input_tokens\":5},\"model_context_window\":100}"),
              QList<Event>{Event::context(5, 100, std::nullopt)});
    EXPECT_TRUE(codex("event_msg", count + "\"info\":{\"last_token_usage\":{\"input_tokens\":\"5\"}}").isEmpty());
    EXPECT_TRUE(codex("event_msg", count + "\"info\":{\"last_token_usage\":[]}").isEmpty());
    EXPECT_TRUE(codex("event_msg", count + "\"info\":{\"last_token_usage\":null}").isEmpty());
    EXPECT_TRUE(codex("event_msg", count + "\"info\":{\"last_token_usage\":{\"input_tokens\":5}},\"info\":null").isEmpty());
    EXPECT_TRUE(codex("event_msg", count + "\"info\":{\"last_token_usage\":{\"input_tokens\":5},\"model_context_window\":\"x\"}").isEmpty());
}

TEST(StepTitle, LiveDoneWaiting)
{
    const AgentStep npm{K::command, QString("npm"), stepAt(0), std::nullopt, std::nullopt};
    EXPECT_EQ(StepTitle::live(npm), "Running npm");
    EXPECT_EQ(StepTitle::live(stepOf(K::command, 0)), "Running a command");
    EXPECT_EQ(StepTitle::live(stepOf(K::git, 0)), "Running git");
    EXPECT_EQ(StepTitle::done(stepOf(K::git, 0)), "Ran git");
    AgentStep test = stepOf(K::test, 0);
    EXPECT_EQ(StepTitle::done(test), "Ran tests");
    test.failed = false;
    EXPECT_EQ(StepTitle::done(test), QString::fromUtf8("Ran tests \u00B7 passed"));
    AgentStep command = npm;
    command.failed = false;
    EXPECT_EQ(StepTitle::done(command), "Ran npm");
    command.failed = true;
    EXPECT_EQ(StepTitle::done(command), QString::fromUtf8("Ran npm \u00B7 failed"));
    EXPECT_EQ(StepTitle::waitingFor(stepOf(K::edit, 0, {}, QString("notes.txt"))),
              QString::fromUtf8("Approve file edit \u00B7 notes.txt"));
    EXPECT_EQ(StepTitle::waitingFor(stepOf(K::plan, 0)), "Waiting for your reply");
    EXPECT_EQ(StepTitle::waitingFor(std::nullopt), "Waiting for your reply");
    EXPECT_EQ(StepTitle::waitingFor(stepOf(K::tool, 0)), "Approve tool");
}

TEST(StepTitle, RecentMergesEditRuns)
{
    const QList<AgentStep> steps{stepOf(K::read, 1, {}, QString("a")), stepOf(K::edit, 2, {}, QString("x")),
                                 stepOf(K::write, 3, {}, QString("x")), stepOf(K::edit, 4, {}, QString("y")),
                                 stepOf(K::command, 5, {}, QString("c"))};
    const auto recent = StepTitle::recent(steps, 6);
    ASSERT_EQ(recent.size(), 3);
    EXPECT_EQ(recent.at(0).title, "Ran c");
    EXPECT_EQ(recent.at(1), (StepTitle::Recent{stepAt(4), K::edit, "Edited 2 files", false}));
    EXPECT_EQ(recent.at(2).title, "Read a");
    EXPECT_EQ(StepTitle::recent({stepOf(K::edit, 1, {}, QString("x")), stepOf(K::edit, 2, {}, QString("x"))}, 6).first().title,
              "Edited x");
    EXPECT_EQ(StepTitle::recent({stepOf(K::edit, 1)}, 6).first().title, "Edited 1 files");
    const auto two = StepTitle::recent({steps.at(0), steps.at(1), steps.at(4)}, 2);
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two.at(1).title, "Edited x");
    EXPECT_TRUE(StepTitle::recent(steps, 0).isEmpty());
    EXPECT_TRUE(StepTitle::recent({}, 6).isEmpty());
}
