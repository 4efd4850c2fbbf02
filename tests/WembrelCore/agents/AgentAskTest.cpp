#include "WembrelCore/agents/AgentAsk.h"
#include "WembrelCore/agents/ClaudeAskHook.h"
#include "WembrelCore/agents/ClaudeTranscriptWatch.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace quendle {

namespace {

QByteArray askHookInput(const QJsonObject &extra)
{
    QJsonObject o { { "hook_event_name", "PermissionRequest" }, { "tool_name", "Bash" },
        { "tool_input", QJsonObject { { "command", "ls -la" } } }, { "session_id", "s-1" }, { "cwd", "/home/a/proj" } };
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

ClaudeAskHook::Parsed askParsed(const QJsonObject &extra)
{
    return *ClaudeAskHook::parse(askHookInput(extra), {}, std::nullopt);
}

} // namespace

TEST(AgentAskTest, RequestsRoundTripAndRefuseWhatTheyCannotRead)
{
    const AgentAskRequest bare(
        AgentAskKind::plan, "s", "proj", "/p", std::nullopt, std::nullopt, std::nullopt, "ExitPlanMode", "{}");
    const QByteArray line = bare.encoded();
    for (const char *absent : { "\"app\"", "\"term\"", "\"tty\"", "\"suggestions\"", "\"agent\"" })
        EXPECT_FALSE(line.contains(absent)) << absent;
    EXPECT_FALSE(line.contains('\n'));
    EXPECT_EQ(AgentAskRequest::decode(line), bare);

    AgentAskRequest full = bare;
    full.app = "org.example.Term";
    full.tty = "/dev/pts/3";
    full.input = "{\"a\":\"line\\nfeed\"}";
    full.agent = AgentAskRequest::codex;
    EXPECT_EQ(AgentAskRequest::decode(full.encoded()), full);
    EXPECT_FALSE(full.encoded().contains('\n')) << "line feeds inside strings stay escaped";

    const QByteArray good
        = R"({"v":1,"kind":"permission","session":"","project":"p","cwd":"","tool":"Bash","input":"{}"})";
    EXPECT_TRUE(AgentAskRequest::decode(good));
    EXPECT_TRUE(AgentAskRequest::decode(
        R"({"v":1,"kind":"question","session":"","project":"p","cwd":"","tool":"T","input":"{}","extra":[1],"app":null})"));
    // Only the top level's "v" counts: nested ones, and "v" as a text value, are other fields.
    EXPECT_TRUE(AgentAskRequest::decode(
        R"({"x":{"v":1.0},"y":"v","kind":"plan","session":"a\"v\":2","project":"p","cwd":"","tool":"T","input":"{}", "v" : 1 })"));
    for (const QByteArray &bad :
        { QByteArray(R"({"v":1,"kind":"Plan","session":"","project":"p","cwd":"","tool":"T","input":"{}"})"),
            QByteArray(R"({"v":"1","kind":"plan","session":"","project":"p","cwd":"","tool":"T","input":"{}"})"),
            QByteArray(R"({"v":1.5,"kind":"plan","session":"","project":"p","cwd":"","tool":"T","input":"{}"})"),
            QByteArray(R"({"v":1.0,"kind":"plan","session":"","project":"p","cwd":"","tool":"T","input":"{}"})"),
            QByteArray(R"({"v" : 1e0 ,"kind":"plan","session":"","project":"p","cwd":"","tool":"T","input":"{}"})"),
            QByteArray(R"({"kind":"plan","\u0076":10E-1,"session":"","project":"p","cwd":"","tool":"T","input":"{}"})"),
            QByteArray(R"({"v":1,"v":1,"kind":"plan","session":"","project":"p","cwd":"","tool":"T","input":"{}"})"),
            QByteArray(R"({"v":1,"kind":"plan","project":"p","cwd":"","tool":"T","input":"{}"})"),
            QByteArray(R"({"v":1,"kind":"plan","session":"","project":"p","cwd":"","tool":"T","input":{}})"),
            QByteArray(R"({"v":1,"kind":"plan","session":"","project":"p","cwd":"","tool":"T","input":"{}","tty":3})"),
            QByteArray("[1]"), QByteArray("{") }) {
        EXPECT_FALSE(AgentAskRequest::decode(bad)) << bad.constData();
    }
}

TEST(AgentAskTest, SessionsAgentsAndReplies)
{
    AgentAskRequest a;
    AgentAskRequest b;
    EXPECT_FALSE(a.sameSession(b)) << "empty sessions never match";
    a.session = b.session = "abc";
    EXPECT_TRUE(a.sameSession(b));
    b.agent = AgentAskRequest::codex;
    EXPECT_FALSE(a.sameSession(b));
    EXPECT_EQ(b.agentName(), "Codex");
    EXPECT_EQ(a.agentName(), "Claude Code");
    b.agent = "codex";
    EXPECT_FALSE(b.isCodex());

    EXPECT_EQ(AgentAskReply::decode(R"({"action":"pass"})"), AgentAskReply::pass());
    const AgentAskReply answer(
        AgentAskReply::Action::answer, std::nullopt, QMap<QString, QString> { { "Which?", "B" } });
    EXPECT_EQ(AgentAskReply::decode(answer.encoded()), answer);
    EXPECT_EQ(AgentAskReply::decode(R"({"action":"allow","forSession":true,"message":null})"),
        AgentAskReply(AgentAskReply::Action::allow, std::nullopt, std::nullopt, true));
    for (const char *bad : { R"({"action":"answer","answers":{"q":1}})", R"({"action":"ok"})",
             R"({"action":"allow","forSession":"yes"})" })
        EXPECT_FALSE(AgentAskReply::decode(bad)) << bad;
}

TEST(AgentAskTest, HookInputBecomesARequest)
{
    struct Case {
        const char *name;
        QJsonObject extra;
        bool parses;
    };
    const QList<Case> cases {
        { "other event", { { "hook_event_name", "PreToolUse" } }, false },
        { "empty tool", { { "tool_name", "" } }, false },
        { "input not an object", { { "tool_input", "x" } }, false },
        { "question without questions",
            { { "tool_name", "AskUserQuestion" }, { "tool_input", QJsonObject { { "questions", QJsonArray {} } } } },
            false },
        { "question",
            { { "tool_name", "AskUserQuestion" },
                { "tool_input", QJsonObject { { "questions", QJsonArray { QJsonObject {} } } } } },
            true },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ClaudeAskHook::parse(askHookInput(c.extra), {}, std::nullopt).has_value(), c.parses) << c.name;
    EXPECT_FALSE(ClaudeAskHook::parse("not json", {}, std::nullopt));
    EXPECT_EQ(askParsed({ { "tool_name", "AskUserQuestion" },
                            { "tool_input", QJsonObject { { "questions", QJsonArray { QJsonObject {} } } } } })
                  .request.kind,
        AgentAskKind::question);
    EXPECT_EQ(askParsed({ { "tool_name", "ExitPlanMode" } }).request.kind, AgentAskKind::plan);

    // Folders and names from the environment.
    QJsonObject noCwd = QJsonDocument::fromJson(askHookInput({})).object();
    noCwd.remove("cwd");
    noCwd.insert("session_id", QString(100, QLatin1Char('s')));
    const auto parsed = ClaudeAskHook::parse(QJsonDocument(noCwd).toJson(),
        { { "PWD", "/tmp/x" }, { "CLAUDE_PROJECT_DIR", "/Users/a/proj/" } }, "/dev/pts/4");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->request.cwd, "/tmp/x");
    EXPECT_EQ(parsed->request.project, "proj");
    EXPECT_EQ(parsed->request.session.size(), 80);
    EXPECT_EQ(parsed->request.tty, QStringLiteral("/dev/pts/4"));
    EXPECT_FALSE(parsed->request.app);
    EXPECT_FALSE(parsed->request.term);
    EXPECT_FALSE(parsed->transcript);

    // Long values are cut in what is sent, kept whole for the decision.
    QJsonArray many;
    for (int i = 0; i < 300; ++i)
        many.append(i);
    const auto big
        = askParsed({ { "tool_input", QJsonObject { { "text", QString(20000, QLatin1Char('x')) }, { "list", many } } },
            { "transcript_path", "/t.jsonl" },
            { "permission_suggestions", QJsonArray { QJsonObject { { "type", "addRules" } } } } });
    const QJsonObject sent = QJsonDocument::fromJson(big.request.input.toUtf8()).object();
    EXPECT_EQ(sent.value("text").toString().size(), 16000);
    EXPECT_EQ(sent.value("list").toArray().size(), 200);
    EXPECT_EQ(big.toolInput.value("text").toString().size(), 20000);
    EXPECT_EQ(big.toolInput.value("list").toArray().size(), 300);
    EXPECT_EQ(big.request.suggestions, QStringLiteral(R"([{"type":"addRules"}])"));
    EXPECT_EQ(big.transcript, QStringLiteral("/t.jsonl"));
    EXPECT_FALSE(askParsed({ { "permission_suggestions", QJsonArray { 1 } } }).request.suggestions);
}

TEST(AgentAskTest, DecisionDocumentsAreExact)
{
    using A = AgentAskReply::Action;
    const auto permission = askParsed({});
    const auto plan = askParsed({ { "tool_name", "ExitPlanMode" } });
    const auto question = askParsed({ { "tool_name", "AskUserQuestion" },
        { "tool_input", QJsonObject { { "questions", QJsonArray { QJsonObject { { "question", "Which?" } } } } } } });

    EXPECT_EQ(*ClaudeAskHook::output(AgentAskReply(A::deny), permission),
        R"({"hookSpecificOutput":{"decision":{"behavior":"deny","message":"The user denied this from Quendle."},"hookEventName":"PermissionRequest"}})");
    EXPECT_EQ(*ClaudeAskHook::output(AgentAskReply(A::deny), plan),
        R"({"hookSpecificOutput":{"decision":{"behavior":"deny","message":"Keep planning."},"hookEventName":"PermissionRequest"}})");
    const QByteArray longDeny
        = *ClaudeAskHook::output(AgentAskReply(A::deny, QString(5000, QLatin1Char('m'))), permission);
    EXPECT_EQ(QJsonDocument::fromJson(longDeny)
                  .object()["hookSpecificOutput"]
                  .toObject()["decision"]
                  .toObject()["message"]
                  .toString()
                  .size(),
        2000);
    EXPECT_EQ(*ClaudeAskHook::output(
                  AgentAskReply(A::answer, std::nullopt, QMap<QString, QString> { { "Which?", "B" } }), question),
        R"({"hookSpecificOutput":{"decision":{"behavior":"allow","updatedInput":{"answers":{"Which?":"B"},"questions":[{"question":"Which?"}]}},"hookEventName":"PermissionRequest"}})");

    // Nothing printed: the agent asks in its own terminal.
    EXPECT_FALSE(ClaudeAskHook::output(AgentAskReply::pass(), permission));
    EXPECT_FALSE(ClaudeAskHook::output(AgentAskReply(A::allow), question));
    EXPECT_FALSE(ClaudeAskHook::output(AgentAskReply(A::deny), question));
    EXPECT_FALSE(ClaudeAskHook::output(AgentAskReply(A::answer), question));
    EXPECT_FALSE(ClaudeAskHook::output(
        AgentAskReply(A::answer, std::nullopt, QMap<QString, QString> { { "q", "a" } }), permission));

    // Allowing for the session keeps the first qualifying rule, aimed at the session.
    const auto withRules = askParsed({ { "permission_suggestions",
        QJsonArray { QJsonObject { { "type", "addRules" }, { "destination", "localSettings" },
            { "rules", QJsonArray { "Bash(ls:*)" } } } } } });
    const AgentAskReply forSession(A::allow, std::nullopt, std::nullopt, true);
    EXPECT_EQ(*ClaudeAskHook::output(forSession, withRules),
        R"j({"hookSpecificOutput":{"decision":{"behavior":"allow","updatedPermissions":[{"destination":"session","rules":["Bash(ls:*)"],"type":"addRules"}]},"hookEventName":"PermissionRequest"}})j");
    EXPECT_EQ(*ClaudeAskHook::output(AgentAskReply(A::allow), withRules),
        R"({"hookSpecificOutput":{"decision":{"behavior":"allow"},"hookEventName":"PermissionRequest"}})");
    const auto setModeFirst = askParsed({ { "permission_suggestions",
        QJsonArray {
            QJsonObject { { "type", "setMode" }, { "mode", "plan" } }, QJsonObject { { "type", "addRules" } } } } });
    EXPECT_EQ(*ClaudeAskHook::output(forSession, setModeFirst),
        R"({"hookSpecificOutput":{"decision":{"behavior":"allow"},"hookEventName":"PermissionRequest"}})");
    EXPECT_EQ(ClaudeAskHook::output(forSession, withRules), ClaudeAskHook::output(forSession, withRules));
}

TEST(AgentAskTest, TerminalAnswersAreSeenOnlyWhenNew)
{
    const QJsonObject input { { "command", "ls" } };
    const QByteArray use
        = R"({"message":{"content":[{"type":"tool_use","name":"Bash","id":"t1","input":{"command":"ls"}}]}})";
    const QByteArray result = R"({"message":{"content":[{"type":"tool_result","tool_use_id":"t1"}]}})";
    const QByteArray other
        = R"({"message":{"content":[{"type":"tool_use","name":"Bash","id":"t1","input":{"command":"ls","x":1}}]}})";
    const QByteArray both
        = R"({"message":{"content":[{"type":"tool_use","name":"Bash","id":"t1","input":{"command":"ls"}},{"type":"tool_result","tool_use_id":"t1"}]}})";
    const QByteArray tail = use + '\n' + result + '\n';
    const qint64 resultOffset = use.size() + 1;

    EXPECT_TRUE(ClaudeTranscriptWatch::answered(tail, 0, resultOffset, "Bash", input));
    EXPECT_FALSE(ClaudeTranscriptWatch::answered(tail, 0, resultOffset + 1, "Bash", input))
        << "answered before the request";
    EXPECT_TRUE(ClaudeTranscriptWatch::answered(tail, 1000, 1000 + resultOffset, "Bash", input))
        << "offsets count from base";
    EXPECT_FALSE(ClaudeTranscriptWatch::answered(other + '\n' + result + '\n', 0, 0, "Bash", input));
    EXPECT_FALSE(ClaudeTranscriptWatch::answered(tail, 0, 0, "Read", input));
    EXPECT_TRUE(ClaudeTranscriptWatch::answered(both + '\n', 0, 0, "Bash", input));
    EXPECT_FALSE(ClaudeTranscriptWatch::answered(use + '\n' + result.left(result.size() - 3), 0, 0, "Bash", input))
        << "a line still being written";
    EXPECT_FALSE(ClaudeTranscriptWatch::answered({}, 0, 0, "Bash", input));

    // A result line past the size limit is never parsed.
    QByteArray huge = result;
    huge.insert(huge.size() - 1, ",\"pad\":\"" + QByteArray(4194304, 'x') + "\"");
    EXPECT_FALSE(ClaudeTranscriptWatch::answered(use + '\n' + huge + '\n', 0, 0, "Bash", input));
}

} // namespace quendle
