#include "Wembrel/agents/AgentAskCard.h"
#include "Wembrel/agents/AgentAskSnapshots.h"
#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "Wembrel/agents/AgentAskView.h"
#include "Wembrel/agents/HoldToAllow.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace quendle {

namespace {

using AgentAskCard::Control;

AgentAskCenter::Pending askCardEntry(const QString &id, const QString &tool, const QJsonObject &input,
                                     AgentAskKind kind = AgentAskKind::permission,
                                     std::optional<QString> suggestions = std::nullopt,
                                     std::optional<QString> agent = std::nullopt)
{
    AgentAskRequest request(kind, "s1", "proj", "/w", std::nullopt, std::nullopt, std::nullopt, tool,
                            QString::fromUtf8(QJsonDocument(input).toJson(QJsonDocument::Compact)),
                            std::move(suggestions), std::move(agent));
    return {id, request, AgentAskContent::make(request), QDateTime(QDate(2026, 1, 2), QTime(9, 5)), -1};
}

QList<Control> askCardControls(const QList<AgentAskCard::Button> &buttons)
{
    QList<Control> out;
    for (const AgentAskCard::Button &b : buttons)
        out.append(b.control);
    return out;
}

QString askCardTime(const QDateTime &at)
{
    return at.time().toString("HH:mm");
}

const QJsonObject askCardQuestions{
    {"questions", QJsonArray{QJsonObject{{"question", "Which?"},
                                         {"options", QJsonArray{QJsonObject{{"label", "A"}}, QJsonObject{{"label", "B"}}}}},
                             QJsonObject{{"question", "Also?"},
                                         {"multiSelect", true},
                                         {"options", QJsonArray{QJsonObject{{"label", "X"}}, QJsonObject{{"label", "Y"}}}}}}}};

} // namespace

TEST(AgentAskCardTest, HeaderCountsAndStepsThroughTheQueue)
{
    AgentAskCard::Input one;
    one.pending = {askCardEntry("a", "Bash", {{"command", "ls"}})};
    const AgentAskCard::Card single = AgentAskCard::card(one, {}, askCardTime);
    EXPECT_EQ(single.waitingSince, "Waiting since 09:05");
    EXPECT_EQ(single.counter, std::nullopt);

    AgentAskCard::Input three;
    three.pending = {askCardEntry("a", "Bash", {}), askCardEntry("b", "Bash", {}), askCardEntry("c", "Bash", {})};
    three.shownID = "b";
    EXPECT_EQ(AgentAskCard::card(three, {}, askCardTime).counter, "2 of 3 waiting");
    EXPECT_EQ(AgentAskCard::step(three, 1), "c");
    three.shownID = "c";
    EXPECT_EQ(AgentAskCard::step(three, 1), "a");
    three.shownID = "a";
    EXPECT_EQ(AgentAskCard::step(three, -1), "c");
    three.shownID = "gone";
    EXPECT_EQ(AgentAskCard::card(three, {}, askCardTime).shown->id, "a");
}

TEST(AgentAskCardTest, DecisionRowFollowsTheRequest)
{
    const QString label = R"([{"type":"setMode","mode":"acceptEdits"}])";
    struct Case {
        AgentAskCenter::Pending entry;
        QList<Control> decision;
        QList<Control> actions;
    };
    const QList<Case> cases{
        {askCardEntry("a", "Bash", {{"command", "ls"}}), {Control::allow, Control::deny, Control::denyWhy},
         {Control::openTerminal}},
        {askCardEntry("a", "Bash", {{"command", "ls"}}, AgentAskKind::permission, label),
         {Control::allow, Control::deny, Control::sessionAllow, Control::denyWhy}, {Control::openTerminal}},
        {askCardEntry("a", "Bash", {{"command", "sudo ls"}}, AgentAskKind::permission, label, AgentAskRequest::codex),
         {Control::hold, Control::deny, Control::denyWhy}, {Control::openTerminal, Control::answerInTerminal}},
        {askCardEntry("a", "ExitPlanMode", {}, AgentAskKind::plan), {Control::approvePlan, Control::keepPlanning},
         {Control::openTerminal}},
        {askCardEntry("a", "AskUserQuestion", askCardQuestions, AgentAskKind::question), {Control::submit},
         {Control::openTerminal}},
    };
    for (const Case &c : cases) {
        AgentAskCard::Input input;
        input.pending = {c.entry};
        const AgentAskCard::Card card = AgentAskCard::card(input, {}, askCardTime);
        EXPECT_EQ(askCardControls(card.decision), c.decision) << c.entry.request.tool.toStdString();
        EXPECT_EQ(askCardControls(card.actions), c.actions) << c.entry.request.tool.toStdString();
    }

    AgentAskCard::Input codex;
    codex.pending = {askCardEntry("a", "Bash", {{"command", "ls"}}, AgentAskKind::permission, std::nullopt,
                                  AgentAskRequest::codex)};
    codex.batch = 2;
    AgentAskCard::AnswerState noting;
    const AgentAskCard::Card plain = AgentAskCard::card(codex, noting, askCardTime);
    EXPECT_EQ(plain.decision.last().help, "Deny and tell Codex why");
    EXPECT_EQ(plain.actions.last().title, "Allow all 2");
    noting.noting = true;
    const AgentAskCard::Card note = AgentAskCard::card(codex, noting, askCardTime);
    EXPECT_EQ(note.row, AgentAskCard::Row::note);
    EXPECT_EQ(note.notePlaceholder, "Tell Codex what to do instead");
}

TEST(AgentAskCardTest, HeightsAndPageTitle)
{
    EXPECT_EQ(AgentAskCard::askerTitle(std::nullopt), "Claude Code");
    EXPECT_EQ(AgentAskCard::detailHeight(std::nullopt, 0, 500), 44);
    const AgentAskCenter::Pending plan = askCardEntry("a", "ExitPlanMode", {}, AgentAskKind::plan);
    EXPECT_EQ(AgentAskCard::askerTitle(plan), "Claude Code \u00B7 proj");
    EXPECT_EQ(AgentAskCard::detailHeight(plan, 0, 0), 254);

    AgentAskCard::Input input;
    input.pending = {askCardEntry("a", "AskUserQuestion", askCardQuestions, AgentAskKind::question)};
    input.page = 1;
    input.budget = 1000;
    const AgentAskCard::Card card = AgentAskCard::card(input, {}, askCardTime);
    EXPECT_EQ(card.title, "Also?");
    EXPECT_EQ(askCardControls(card.decision), (QList<Control>{Control::back, Control::submit}));
    EXPECT_EQ(card.decision.last().title, "Send 2 answers");
    EXPECT_FALSE(card.decision.last().enabled);
    EXPECT_EQ(card.layout, (AgentAskMetrics::Layout{190 + 2 * 46 + 22 + 30, 2 * 46 + 22 + 30, false}));
}

TEST(AgentAskQuestionFormTest, PicksTypedAnswersAndPages)
{
    AgentAskCard::AnswerState state;
    AgentAskCard::togglePick(state, 0, "A", false);
    AgentAskCard::togglePick(state, 0, "B", false);
    AgentAskCard::togglePick(state, 0, "B", false);
    EXPECT_EQ(state.picks[0], QStringList{"B"});
    AgentAskCard::togglePick(state, 1, "Y", true);
    AgentAskCard::togglePick(state, 1, "X", true);
    EXPECT_EQ(AgentAskCard::answerText(state, 1), "Y, X");
    AgentAskCard::togglePick(state, 1, "Y", true);
    EXPECT_EQ(AgentAskCard::answerText(state, 1), "X");

    state.typed[0] = "  yes \n";
    EXPECT_EQ(AgentAskCard::answerText(state, 0), "yes");
    AgentAskCard::togglePick(state, 0, "A", false);
    EXPECT_FALSE(state.typed.contains(0));
    state.typed[2] = "   ";
    EXPECT_EQ(AgentAskCard::answerText(state, 2), std::nullopt);

    const QList<AskQuestion> questions{{"Which?", "", {}, false}, {"Also?", "", {}, true}, {"More?", "", {}, false}};
    EXPECT_EQ(AgentAskCard::answers(questions, state), std::nullopt);
    state.typed[2] = "no";
    EXPECT_EQ(AgentAskCard::answers(questions, state),
              (QMap<QString, QString>{{"Which?", "A"}, {"Also?", "X"}, {"More?", "no"}}));

    EXPECT_EQ(AgentAskCard::pageCounter(questions, 1), "Question 2 of 3 \u00B7 Choose any");
    EXPECT_EQ(AgentAskCard::pageCounter(questions.mid(0, 1), 0), std::nullopt);
    EXPECT_EQ(AgentAskCard::submitTitle(3, 0), "Next");
    EXPECT_EQ(AgentAskCard::submitTitle(1, 0), "Send answer");
    EXPECT_EQ(AgentAskCard::optionHint(8), "Ctrl+9");
    EXPECT_EQ(AgentAskCard::optionHint(9), "");
}

TEST(AgentAskBodyTest, PathsAndDiffRows)
{
    EXPECT_EQ(AgentAskCard::shortPath("/w/p/src/main.c", "/w/p/", "/home/u"), "src/main.c");
    EXPECT_EQ(AgentAskCard::shortPath("/home/u/x/main.c", "/elsewhere", "/home/u"), "~/x/main.c");
    EXPECT_EQ(AgentAskCard::editHeader("/w/a.c", "/w", "/h", 2, 1), "a.c \u00B7 +2 \u22121");
    EXPECT_EQ(AgentAskCard::diffStyle(DiffLine::Kind::more).marker, "\u2026");
    EXPECT_EQ(AgentAskCard::diffStyle(DiffLine::Kind::remove).marker, "\u2212");
}

TEST(HoldToAllowTest, OnlyAWholeSteadySecondAllows)
{
    HoldToAllowState early;
    early.press(0, {0, 0});
    EXPECT_FALSE(early.tick(0.9));
    early.release();
    EXPECT_FALSE(early.tick(2));
    EXPECT_EQ(early.fill(2, false), 0);

    HoldToAllowState drift;
    drift.press(0, {0, 0});
    EXPECT_TRUE(drift.move({10, 0}));
    EXPECT_EQ(drift.fill(0.5, false), 0.5);
    EXPECT_TRUE(drift.tick(1));
    EXPECT_FALSE(drift.tick(1.5)); // once

    HoldToAllowState far;
    far.press(0, {0, 0});
    EXPECT_FALSE(far.move({20, 0}));
    EXPECT_FALSE(far.tick(1));

    HoldToAllowState reduced;
    reduced.press(0, {0, 0});
    EXPECT_EQ(reduced.fill(0.01, true), 1);
    EXPECT_FALSE(reduced.tick(0.5));

    int runs = 0;
    HoldToAllow control([&runs] { ++runs; });
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(&control);
    ASSERT_TRUE(element && element->actionInterface());
    EXPECT_EQ(element->text(QAccessible::Name), "Hold to allow");
    EXPECT_EQ(element->actionInterface()->actionNames(), QStringList{"Allow"});
    element->actionInterface()->doAction("Allow");
    EXPECT_EQ(runs, 1);
}

TEST(AgentAskViewTest, QuestionFormSendsEveryAnswerKeyedByQuestion)
{
    AgentAskCard::Input input;
    input.pending = {askCardEntry("q", "AskUserQuestion", askCardQuestions, AgentAskKind::question)};
    input.budget = 600;
    AgentAskView view(input);
    QList<std::pair<QString, AgentAskReply>> sent;
    view.onAnswer = [&sent](const QString &id, const AgentAskReply &r) { sent.append({id, r}); };

    view.press(Control::submit); // nothing picked yet
    EXPECT_EQ(view.input().page, 0);
    view.pick(1);
    view.press(Control::submit);
    EXPECT_EQ(view.input().page, 1);
    EXPECT_EQ(view.card().title, "Also?");
    view.press(Control::back);
    EXPECT_EQ(view.answerState().picks.value(0), QStringList{"B"});
    view.press(Control::submit);
    view.setTyped(" own ");
    view.press(Control::submit);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].first, "q");
    EXPECT_EQ(sent[0].second, AgentAskReply(AgentAskReply::Action::answer, std::nullopt,
                                            QMap<QString, QString>{{"Which?", "B"}, {"Also?", "own"}}));
    EXPECT_EQ(view.height(), int(view.card().layout.total - 24));
}

TEST(AgentAskViewTest, NoteSendsADenyAndStateResetsForTheNextRequest)
{
    AgentAskCard::Input input;
    input.pending = {askCardEntry("a", "Bash", {{"command", "ls"}}), askCardEntry("b", "Bash", {{"command", "pwd"}})};
    AgentAskView view(input);
    QList<AgentAskReply> sent;
    view.onAnswer = [&sent](const QString &, const AgentAskReply &r) { sent.append(r); };
    view.press(Control::denyWhy);
    EXPECT_EQ(view.card().row, AgentAskCard::Row::note);
    view.setNote("use make");
    view.step(1);
    EXPECT_EQ(view.answerState(), AgentAskCard::AnswerState{});
    view.press(Control::denyWhy);
    view.press(Control::send);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0], AgentAskReply(AgentAskReply::Action::deny, QString()));
}

TEST(AgentAskViewTest, ARiskyCommandOffersOnlyTheHoldAndDeny)
{
    AgentAskCard::Input input;
    input.pending = {askCardEntry("a", "Bash", {{"command", "rm -rf build"}})};
    input.budget = 600;
    AgentAskView view(input);
    view.resize(512, view.height());
    view.show();
    QApplication::processEvents();
    const QList<HoldToAllow *> holds = view.findChildren<HoldToAllow *>();
    ASSERT_EQ(holds.size(), 1);
    EXPECT_EQ(holds[0]->height(), 28);
    QStringList titles;
    for (DSButton *button : view.findChildren<DSButton *>())
        if (button->isVisible())
            titles.append(button->title());
    EXPECT_EQ(titles, (QStringList{"Deny", "Open Terminal"}));
    EXPECT_EQ(view.height(), int(AgentAskMetrics::fixed + 16 + 16 - 24));
}

TEST(AgentAskViewTest, SnapshotsRenderTheCardStates)
{
    registerAgentAskSnapshots();
    const QString dir = QStringLiteral(QUENDLE_SNAPSHOT_DIR);
    QDir().mkpath(dir);
    EXPECT_GT(SnapshotCatalogue::writeAll(dir, QStringLiteral("agents/")), 0);
}

} // namespace quendle
