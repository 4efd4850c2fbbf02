#include "WembrelCore/agents/AgentAskAlert.h"
#include "WembrelCore/agents/RestartRule.h"
#include "WembrelCore/agents/ResumeTerminal.h"

#include <gtest/gtest.h>

using namespace quendle;
using State = AgentTimeline::State;
using Effect = AgentAskAlert::Button::Effect;

namespace {

QDateTime actionRulesAt(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(1772000000000.0 + seconds * 1000), Qt::UTC);
}

AgentTimeline::Session actionRulesSession(const QString &id, State state, double at)
{
    return AgentTimeline::Session{id, "Codex", "p", {}, {}, {}, {}, {{state, actionRulesAt(at)}}};
}

AgentAskContent actionRulesQuestions(QList<AskQuestion> list)
{
    AgentAskContent content;
    content.body = AgentAskContent::Questions{std::move(list)};
    return content;
}

AskQuestion actionRulesQuestion(int options, bool multi = false)
{
    AskQuestion q{"Which database?", "DB", {}, multi};
    for (int i = 0; i < options; ++i)
        q.options.append({QStringLiteral("opt%1").arg(i), {}});
    return q;
}

} // namespace

TEST(RestartCheck, LoadKeepsOpenSessionsAsCandidatesAndClosesStaleOnes)
{
    const double now = 100000;
    AgentTimeline timeline;
    timeline.sessions = {actionRulesSession("quiet", State::working, now - 40 * 60),
                         actionRulesSession("fresh", State::needsYou, now - 60),
                         actionRulesSession("done", State::finished, now - 60),
                         actionRulesSession("old", State::working, now - 8 * 86400)};
    const QList<AgentTimeline::Session> open = RestartRule::openAtLoad(timeline, actionRulesAt(now));
    QStringList ids;
    for (const auto &s : open)
        ids << s.id;
    EXPECT_EQ(ids, (QStringList{"quiet", "fresh"})) << "pruned first, open ones in order";
    ASSERT_EQ(timeline.sessions.size(), 3);
    // Idle past 30 minutes: finished at its last step's time; a younger one stays open.
    EXPECT_EQ(timeline.sessions[0].state(), State::finished);
    EXPECT_EQ(timeline.sessions[0].since(), actionRulesAt(now - 40 * 60));
    EXPECT_EQ(timeline.sessions[1].state(), State::needsYou);
}

TEST(RestartCheck, NewBootTakesLoadedSessionsSameBootOnlyStoredOnes)
{
    AgentTimeline timeline;
    timeline.sessions = {actionRulesSession("a", State::finished, 0), actionRulesSession("b", State::finished, 0)};
    const QList<AgentTimeline::Session> loaded{actionRulesSession("x", State::working, 0)};

    EXPECT_FALSE(RestartRule::check(0, 0, {}, loaded, timeline)) << "unknown boot time";

    const auto fresh = RestartRule::check(5000, 4000, {"a"}, loaded, timeline);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->newBoot);
    EXPECT_EQ(fresh->ids, QSet<QString>{"x"});
    // A new boot without candidates still goes on, so that it is recorded.
    const auto empty = RestartRule::check(5000, 4000, {}, {}, timeline);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->candidates.isEmpty());

    // Within 60 s it is the same boot: only stored ids still in the timeline count.
    const auto same = RestartRule::check(5000, 4940, {"b", "gone"}, loaded, timeline);
    ASSERT_TRUE(same);
    EXPECT_FALSE(same->newBoot);
    EXPECT_EQ(same->ids, QSet<QString>{"b"});
    EXPECT_FALSE(RestartRule::check(5000, 5060, {"gone"}, loaded, timeline));
    EXPECT_FALSE(RestartRule::check(5000, 5000, {}, loaded, timeline)) << "hidden until the next restart";
}

TEST(ResumeTerminal, TheLineIsOneArgumentOfTheLoginShell)
{
    const QString line = "cd '/w/it'\\''s' && claude --resume 3f2a9c1e-5b7d-4e8f-9a0b-1c2d3e4f5a6b";
    auto only = [](const QString &present) {
        return [present](const QString &name) { return name == present ? "/usr/bin/" + name : QString(); };
    };
    struct Case {
        QString terminal;
        QString shell;
        QStringList arguments;
    };
    const QList<Case> cases{
        {"x-terminal-emulator", "/usr/bin/fish", {"-e", "/usr/bin/fish", "-l", "-c", line}},
        {"gnome-terminal", "", {"--", "/bin/sh", "-l", "-c", line}},
        {"xterm", "zsh", {"-e", "/bin/sh", "-l", "-c", line}},
    };
    for (const Case &c : cases) {
        const auto launch = ResumeTerminal::launch(only(c.terminal), c.shell, "/w/it's", line);
        ASSERT_TRUE(launch) << c.terminal.toStdString();
        EXPECT_EQ(launch->program, "/usr/bin/" + c.terminal);
        EXPECT_EQ(launch->arguments, c.arguments) << c.terminal.toStdString();
        EXPECT_EQ(launch->folder, "/w/it's");
    }
    // The desktop's own choice wins over the others.
    const auto first = ResumeTerminal::launch([](const QString &n) { return "/bin/" + n; }, "/bin/bash", "/w", line);
    EXPECT_EQ(first->program, "/bin/x-terminal-emulator");
    EXPECT_FALSE(ResumeTerminal::launch(only("nothing"), "/bin/bash", "/w", line));
    EXPECT_FALSE(ResumeTerminal::launch(only("xterm"), "/bin/bash", "/w", ""));
}

TEST(AgentAskAlert, ButtonsFollowKindRiskAndQuestionShape)
{
    AgentAskContent safe;
    AgentAskContent risky;
    risky.risk = "Deletes files";
    struct Case {
        const char *name;
        AgentAskKind kind;
        AgentAskContent content;
        QList<AgentAskAlert::Button> expected;
    };
    const QList<Case> cases{
        {"permission", AgentAskKind::permission, safe,
         {{"Allow", "checkmark", Effect::allow, {}}, {"Deny", "xmark", Effect::deny, {}}}},
        {"risky permission", AgentAskKind::permission, risky, {{"Review", "hand.raised", Effect::review, {}}}},
        {"two options", AgentAskKind::question, actionRulesQuestions({actionRulesQuestion(2)}),
         {{"opt0", "circle", Effect::answer, "opt0"}, {"opt1", "circle", Effect::answer, "opt1"}}},
        {"three options", AgentAskKind::question, actionRulesQuestions({actionRulesQuestion(3)}),
         {{"Choose an answer", "list.bullet", Effect::review, {}}}},
        {"multiple choice", AgentAskKind::question, actionRulesQuestions({actionRulesQuestion(2, true)}),
         {{"Choose an answer", "list.bullet", Effect::review, {}}}},
        {"two questions", AgentAskKind::question,
         actionRulesQuestions({actionRulesQuestion(2), actionRulesQuestion(2)}),
         {{"Choose an answer", "list.bullet", Effect::review, {}}}},
        {"question without list", AgentAskKind::question, safe,
         {{"Choose an answer", "list.bullet", Effect::review, {}}}},
        {"plan", AgentAskKind::plan, safe, {{"Review plan", "list.bullet.rectangle", Effect::review, {}}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AgentAskAlert::buttons(c.kind, c.content), c.expected) << c.name;
    EXPECT_EQ(AgentAskAlert::optionAnswers({actionRulesQuestion(2)}, "opt1"),
              (QMap<QString, QString>{{"Which database?", "opt1"}}));
}

TEST(AgentAskAlert, TextsTintAndWaitingEar)
{
    AgentAskRequest claude(AgentAskKind::permission, "s", "web", "/w", {}, {}, {}, "Bash", "{}");
    AgentAskRequest codex = claude;
    codex.agent = AgentAskRequest::codex;
    AgentAskContent content;
    content.title = "Run a command?";
    content.line = "rm -rf build";
    EXPECT_EQ(AgentAskAlert::tint(claude, "#8E7CFF"), "#D97757");
    EXPECT_EQ(AgentAskAlert::tint(codex, "#8E7CFF"), "#8E7CFF");
    EXPECT_EQ(AgentAskAlert::title(codex, content), "Codex: Run a command?");
    EXPECT_EQ(AgentAskAlert::body(claude, content), "web · rm -rf build");
    claude.project.clear();
    EXPECT_EQ(AgentAskAlert::body(claude, content), "rm -rf build");
    EXPECT_EQ(AgentAskAlert::waitingText(AgentAskKind::question, 1), "Question");
    EXPECT_EQ(AgentAskAlert::waitingText(AgentAskKind::question, 2), "2 waiting");
    EXPECT_EQ(AgentAskAlert::earLabel(AgentAskKind::plan), "Plan");
    EXPECT_EQ(AgentAskAlert::symbol(AgentAskKind::plan), "hand.raised.fill");
    claude.session = QString(90, 'a');
    EXPECT_EQ(AgentAskAlert::session(claude)->size(), 80);
    claude.session.clear();
    EXPECT_FALSE(AgentAskAlert::session(claude));
}
