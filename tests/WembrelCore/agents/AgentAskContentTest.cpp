#include "WembrelCore/agents/AgentAsk.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace quendle {

namespace {

AgentAskRequest contentRequest(AgentAskKind kind, const QString &tool, const QJsonObject &input,
                               const QString &cwd = QStringLiteral("/home/u/proj"),
                               std::optional<QString> suggestions = std::nullopt)
{
    AgentAskRequest r(kind, QStringLiteral("s1"), QStringLiteral("proj"), cwd, std::nullopt, std::nullopt,
                      std::nullopt, tool, QString::fromUtf8(QJsonDocument(input).toJson(QJsonDocument::Compact)),
                      std::move(suggestions));
    return r;
}

QString numberedLines(int count, bool finalFeed)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    return lines.join(QLatin1Char('\n')) + (finalFeed ? QStringLiteral("\n") : QString());
}

const QString minus = QString(QChar(0x2212));
const QString ellipsis = QString(QChar(0x2026));

} // namespace

TEST(AgentAskContentTest, BashCommandsAreAssessedAndRiskSuppressesTheSessionChoice)
{
    const QString setMode = QStringLiteral(R"([{"type":"setMode","mode":"acceptEdits"}])");
    const AgentAskContent risky = AgentAskContent::make(contentRequest(
        AgentAskKind::permission, "Bash", {{"command", "rm -rf build"}}, "/p", setMode));
    EXPECT_EQ(risky.title, "Run a command?");
    EXPECT_TRUE(risky.assessed);
    EXPECT_EQ(risky.risk, "Deletes files");
    EXPECT_EQ(risky.sessionLabel, std::nullopt);

    const AgentAskContent safe = AgentAskContent::make(contentRequest(
        AgentAskKind::permission, "Bash", {{"command", "ls"}, {"description", "List"}}, "/p", setMode));
    EXPECT_EQ(safe.risk, std::nullopt);
    EXPECT_EQ(safe.sessionLabel, "Allow edits this session");
    EXPECT_EQ(safe.body, AgentAskContent::Body(AgentAskContent::Command{"ls", QStringLiteral("List")}));
}

TEST(AgentAskContentTest, FirstLineSummaryCutsAndMarksMoreLines)
{
    const QString longLine(200, QLatin1Char('a'));
    EXPECT_EQ(AgentAskContent::firstLine(longLine + "\nb\nc"), longLine.left(119) + ellipsis);
    EXPECT_EQ(AgentAskContent::firstLine("\n\nnpm test\nnpm run build"), "npm test " + ellipsis);
    EXPECT_EQ(AgentAskContent::firstLine("one\u2028two"), "one");
    EXPECT_EQ(AgentAskContent::firstLine(""), "");
}

TEST(AgentAskContentTest, EditsShowCountsAndOutsidePathsAreRisky)
{
    const AgentAskContent edit = AgentAskContent::make(contentRequest(
        AgentAskKind::permission, "Edit",
        {{"file_path", "/home/u/proj/src/a.c"}, {"old_string", "a\nb\nc"}, {"new_string", "a\nB\nc"}}));
    EXPECT_EQ(edit.title, "Edit a.c?");
    EXPECT_EQ(edit.line, "a.c +1 " + minus + "1");
    EXPECT_TRUE(edit.assessed);
    EXPECT_EQ(edit.risk, std::nullopt);

    const AgentAskContent write = AgentAskContent::make(contentRequest(
        AgentAskKind::permission, "Write", {{"file_path", "/etc/x.conf"}, {"content", numberedLines(20, false)}}));
    EXPECT_EQ(write.title, "Create x.conf?");
    EXPECT_EQ(write.line, "x.conf +20 " + minus + "0");
    EXPECT_EQ(write.risk, "Outside the project");
    EXPECT_TRUE(write.assessed);

    const AgentAskContent noCwd = AgentAskContent::make(
        contentRequest(AgentAskKind::permission, "Write", {{"file_path", "/etc/x"}, {"content", "x"}}, ""));
    EXPECT_EQ(noCwd.risk, std::nullopt);
    EXPECT_FALSE(noCwd.assessed);
}

TEST(AgentAskContentTest, PatchesNameTheFirstFileAndResolveRelativePaths)
{
    const QString patch = QStringLiteral("*** Begin Patch\n*** Update File: src/a.ts\n@@\n-old\n+new\n+more\n"
                                         "*** Add File: b.ts\n+b\n*** End Patch");
    const AgentAskContent inside = AgentAskContent::make(
        contentRequest(AgentAskKind::permission, "apply_patch", {{"command", patch}}, "/w"));
    EXPECT_EQ(inside.title, "Edit a.ts and 1 more?");
    EXPECT_EQ(inside.line, "a.ts +3 " + minus + "1");
    EXPECT_TRUE(inside.assessed);
    EXPECT_EQ(inside.risk, std::nullopt);

    const AgentAskContent climbing = AgentAskContent::make(contentRequest(
        AgentAskKind::permission, "apply_patch", {{"command", "*** Update File: ../../etc/passwd\n+x"}}, "/w"));
    EXPECT_EQ(climbing.risk, "Outside the project");

    const AgentAskContent empty =
        AgentAskContent::make(contentRequest(AgentAskKind::permission, "apply_patch", {{"command", "+x"}}));
    EXPECT_EQ(empty.title, "Apply a patch?");
}

TEST(AgentAskContentTest, QuestionsAreCappedAndEmptyOnesDropped)
{
    QJsonArray questions;
    for (int i = 0; i < 5; ++i)
        questions.append(QJsonObject{{"question", QStringLiteral("Q%1?").arg(i)},
                                     {"options", QJsonArray{QJsonObject{{"label", "A"}}, QJsonObject{{"label", "B"}},
                                                            QJsonObject{{"label", ""}}, QJsonObject{{"label", "C"}},
                                                            QJsonObject{{"label", "D"}}}}});
    const AgentAskContent content = AgentAskContent::make(
        contentRequest(AgentAskKind::question, "AskUserQuestion", {{"questions", questions}}));
    EXPECT_EQ(content.title, "Q0?");
    EXPECT_EQ(content.line, "A / B / C");
    const auto &list = std::get<AgentAskContent::Questions>(content.body).list;
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0].options.size(), 4);

    const AgentAskContent blank = AgentAskContent::make(contentRequest(
        AgentAskKind::question, "AskUserQuestion", {{"questions", QJsonArray{QJsonObject{{"question", ""}}}}}));
    EXPECT_EQ(blank.title, "Claude has a question");
    EXPECT_EQ(blank.line, "");
}

TEST(AgentAskContentTest, PlansFetchesAndOtherTools)
{
    const AgentAskContent plan = AgentAskContent::make(contentRequest(AgentAskKind::plan, "ExitPlanMode", {}));
    EXPECT_EQ(plan.title, "Approve the plan?");
    EXPECT_EQ(plan.line, "Plan ready");
    EXPECT_EQ(plan.body, AgentAskContent::Body(AgentAskContent::Plan{}));

    const AgentAskContent fetch =
        AgentAskContent::make(contentRequest(AgentAskKind::permission, "WebFetch", {{"url", "https://x.org"}}));
    EXPECT_EQ(fetch.title, "Open a web page?");
    EXPECT_EQ(fetch.line, "https://x.org");

    const AgentAskContent mcp = AgentAskContent::make(contentRequest(
        AgentAskKind::permission, "mcp__github__create_issue",
        {{"zeta", 1}, {"alpha", "a\nb"}, {"beta", true}, {"gamma", QJsonArray{1, 2}}}));
    EXPECT_EQ(mcp.title, "Use mcp \u00B7 github \u00B7 create \u00B7 issue?");
    EXPECT_EQ(mcp.line, "mcp \u00B7 github \u00B7 create \u00B7 issue");
    EXPECT_EQ(mcp.body, AgentAskContent::Body(AgentAskContent::Other{"alpha: a " + ellipsis + "\nbeta: true\ngamma: [1,2]"}));
    EXPECT_FALSE(mcp.assessed);

    const AgentAskContent notJson = AgentAskContent::make(AgentAskRequest(
        AgentAskKind::permission, "s", "p", "/", std::nullopt, std::nullopt, std::nullopt, "Bash", "[1,2"));
    EXPECT_EQ(notJson.body, AgentAskContent::Body(AgentAskContent::Command{}));
}

TEST(AgentAskContentTest, SessionLabelsFromRules)
{
    struct Case {
        const char *suggestions;
        std::optional<QString> label;
    };
    const QString fifty(50, QLatin1Char('x'));
    const QList<Case> cases{
        {R"([{"type":"addRules","rules":[{"toolName":"Bash","ruleContent":"npm run test:*"}]}])",
         "Allow npm run test this session"},
        {R"([{"type":"addRules","rules":[{"toolName":"Bash","ruleContent":"git *"}]}])", "Allow git this session"},
        {R"([{"type":"addRules","rules":[]}])", std::nullopt},
        {R"([{"type":"addRules","rules":[{"ruleContent":""}]}])", "Allow Bash this session"},
        {R"({"type":"setMode"})", std::nullopt},
        {R"([{"type":"setMode","mode":"acceptEdits"}, 3])", std::nullopt},
    };
    for (const Case &c : cases) {
        const AgentAskContent content = AgentAskContent::make(
            contentRequest(AgentAskKind::permission, "Bash", {{"command", "ls"}}, "/p", QString::fromUtf8(c.suggestions)));
        EXPECT_EQ(content.sessionLabel, c.label) << c.suggestions;
    }
    const QString longRule = QStringLiteral(R"([{"type":"addRules","rules":[{"toolName":"Grep","ruleContent":"%1"}]}])").arg(fifty);
    EXPECT_EQ(AgentAskContent::make(contentRequest(AgentAskKind::permission, "Bash", {{"command", "ls"}}, "/p", longRule))
                  .sessionLabel,
              "Allow Grep this session");
}

TEST(AgentAskDiffTest, EditDiffKeepsOneLineOfContextAroundTheChange)
{
    using K = DiffLine::Kind;
    const auto middle = AgentAskContent::editDiff(
        "Edit", {{"old_string", "1\n2\n3\n4\n5"}, {"new_string", "1\n2\nX\n4\n5"}});
    EXPECT_EQ(middle.lines, (QList<DiffLine>{{K::context, "2"}, {K::remove, "3"}, {K::add, "X"}, {K::context, "4"}}));
    EXPECT_EQ(middle.added, 1);
    EXPECT_EQ(middle.removed, 1);

    const auto same = AgentAskContent::editDiff("Edit", {{"old_string", "a\nb"}, {"new_string", "a\nb"}});
    EXPECT_EQ(same.lines, (QList<DiffLine>{{K::context, "b"}}));
    EXPECT_EQ(same.added + same.removed, 0);

    const auto removeOnly = AgentAskContent::editDiff("Edit", {{"old_string", "a\nb"}, {"new_string", ""}});
    EXPECT_EQ(removeOnly.lines, (QList<DiffLine>{{K::remove, "a"}, {K::remove, "b"}}));

    const auto multi = AgentAskContent::editDiff(
        "MultiEdit", {{"edits", QJsonArray{QJsonObject{{"old_string", "a"}, {"new_string", "b"}},
                                          QJsonObject{{"old_string", ""}, {"new_string", "c"}}}}});
    EXPECT_EQ(multi.lines, (QList<DiffLine>{{K::remove, "a"}, {K::add, "b"}, {K::add, "c"}}));
    EXPECT_EQ(multi.added, 2);
    EXPECT_EQ(multi.removed, 1);
}

TEST(AgentAskDiffTest, LongDiffsEndWithACountOfTheRest)
{
    const auto twenty = AgentAskContent::editDiff("Write", {{"content", numberedLines(20, false)}});
    ASSERT_EQ(twenty.lines.size(), 8);
    EXPECT_EQ(twenty.lines[6], DiffLine(DiffLine::Kind::add, "line 7"));
    EXPECT_EQ(twenty.lines[7], DiffLine(DiffLine::Kind::more, "13 more lines"));
    EXPECT_EQ(twenty.added, 20);
    EXPECT_EQ(AgentAskContent::editDiff("Write", {{"content", numberedLines(20, true)}}).added, 21);
}

TEST(AgentAskDiffTest, PatchDiffShowsTheFirstFileAndCountsAll)
{
    using K = DiffLine::Kind;
    const auto patch = AgentAskContent::patchDiff(
        "+before header\n*** Begin Patch\n*** Update File:  src/a.ts \n@@ fn\n keep\n-old\n+new\n*** Add File: b.ts\n+b1\n+b2\n");
    EXPECT_EQ(patch.path, "src/a.ts");
    EXPECT_EQ(patch.files, 2);
    EXPECT_EQ(patch.lines, (QList<DiffLine>{{K::context, "keep"}, {K::remove, "old"}, {K::add, "new"}}));
    EXPECT_EQ(patch.added, 3);
    EXPECT_EQ(patch.removed, 1);
}

TEST(AgentAskPlanTest, TitleStepsAndFiles)
{
    EXPECT_EQ(AgentAskContent::planTitle("\n## Refactor the parser ##\nbody"), "Refactor the parser");
    EXPECT_EQ(AgentAskContent::planTitle("\n\n  \n"), std::nullopt);
    EXPECT_EQ(AgentAskContent::planTitle(QString(100, QLatin1Char('t'))), QString(79, QLatin1Char('t')) + ellipsis);

    const PlanOutline numbered = PlanOutline::parse("# Plan\n1. Read **the** `parser`\n2) Fix it\n- not a step");
    EXPECT_EQ(numbered.steps, (QStringList{"Read the parser", "Fix it"}));
    EXPECT_EQ(PlanOutline::parse("- one\n* two\n  - too deep").steps, (QStringList{"one", "two"}));

    QString many;
    for (int i = 1; i <= 15; ++i)
        many += QStringLiteral("%1. step %1\n").arg(i);
    EXPECT_EQ(PlanOutline::parse(many).steps.size(), 12);

    const PlanOutline files = PlanOutline::parse(
        "Touch `README.md`, `src/app/main.go`, `.gitignore`, `https://x.org/a`, `notes` and `README.md` again");
    EXPECT_EQ(files.files, (QStringList{"README.md", "src/app/main.go", ".gitignore"}));

    QString lots;
    for (int i = 0; i < 10; ++i)
        lots += QStringLiteral("`f%1.c` ").arg(i);
    EXPECT_EQ(PlanOutline::parse(lots).files.size(), 8);
}

} // namespace quendle
