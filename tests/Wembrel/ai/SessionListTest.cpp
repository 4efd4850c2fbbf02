#include "Wembrel/ai/SessionList.h"

#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSTruncatingText.h"
#include "DesignSystem/controls/EmptyState.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "Wembrel/panel/PanelFocusState.h"

#include "WembrelCore/agents/StepTitle.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quendle {
namespace {

using S = AgentTimeline::State;

const QDateTime sessionListNow(QDate(2026, 3, 4), QTime(16, 0), QTimeZone::utc());
const AgentRowModel::Clock sessionListClock{QTimeZone::utc(), true};

AgentTimeline::Session sessionListSession(QList<std::pair<S, int>> stepsSecondsAgo, const QString &agent = u"Claude Code"_s)
{
    AgentTimeline::Session s;
    s.id = u"s-1"_s;
    s.agent = agent;
    s.project = u"orbit"_s;
    for (const auto &[state, ago] : stepsSecondsAgo)
        s.steps.append({state, sessionListNow.addSecs(-ago)});
    return s;
}

SessionSteps sessionListSteps(int lastStepSecondsAgo)
{
    SessionSteps steps;
    steps.steps.append(AgentStep{AgentStepKind::edit, u"src/main.cpp"_s, sessionListNow.addSecs(-lastStepSecondsAgo),
                                 std::nullopt, std::nullopt});
    steps.contextTokens = 50'000;
    steps.contextWindow = 200'000;
    return steps;
}

TEST(AgentSessionRowModel, StatusAndMetaTexts)
{
    const QString editing = StepTitle::live(sessionListSteps(0).steps.first());
    struct Case {
        const char *name;
        AgentTimeline::Session session;
        std::optional<SessionSteps> steps;
        QString status;
        std::optional<QString> meta;
    };
    const QList<Case> cases{
        {"waiting, no steps", sessionListSession({{S::working, 900}, {S::needsYou, 300}}), std::nullopt,
         u"Waiting for you"_s, u"since 15:55"_s},
        {"finished after a 50 s turn", sessionListSession({{S::working, 650}, {S::finished, 600}}), std::nullopt,
         u"Finished 15:50 \u00B7 1 min"_s, std::nullopt},
        {"working, last step from an earlier run", sessionListSession({{S::working, 300}}), sessionListSteps(400),
         u"Working \u00B7 5 min"_s, u"25% context"_s},
        {"working, a fresh step", sessionListSession({{S::working, 300}}), sessionListSteps(150),
         editing + u" \u00B7 2 min"_s, u"25% context"_s},
        {"working under a minute", sessionListSession({{S::working, 40}}), std::nullopt, u"Working"_s, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AgentSessionRowModel::statusText(c.session, c.steps, sessionListNow, sessionListClock), c.status)
            << c.name;
        EXPECT_EQ(AgentSessionRowModel::metaText(c.session, c.steps, sessionListClock), c.meta) << c.name;
    }
}

TEST(AgentSessionRowModel, TrailingButtonFollowsApprovalAndState)
{
    using A = AgentSessionRowModel::Trailing::Action;
    AgentTimeline::Session waiting = sessionListSession({{S::needsYou, 10}});
    const auto question = AgentSessionRowModel::trailing(waiting, AgentPendingAsk{u"a"_s, u"Which file?"_s, true});
    EXPECT_EQ(question.title, u"Answer"_s);
    EXPECT_EQ(question.symbol, u"questionmark.bubble"_s);
    EXPECT_EQ(question.action, A::answer);
    EXPECT_EQ(AgentSessionRowModel::trailing(waiting, AgentPendingAsk{u"a"_s, u"Run?"_s, false}).symbol,
              u"hand.raised"_s);

    const auto open = AgentSessionRowModel::trailing(waiting, std::nullopt);
    EXPECT_EQ(open.title, u"Open Terminal"_s);
    EXPECT_TRUE(open.primary);
    EXPECT_EQ(open.tooltip, u"Open the terminal"_s);
    waiting.app = u"org.gnome.Terminal"_s;
    EXPECT_EQ(AgentSessionRowModel::trailing(waiting, std::nullopt).tooltip,
              u"Bring its terminal window to the front"_s);

    const auto working = AgentSessionRowModel::trailing(sessionListSession({{S::working, 10}}), std::nullopt);
    EXPECT_EQ(working.title, u"Open"_s);
    EXPECT_FALSE(working.primary);
    EXPECT_EQ(working.symbol, std::nullopt);
}

TEST(AgentSessionRowModel, MenuOffersClearingOnlyForFinishedSessions)
{
    const auto titles = [](AgentTimeline::Session s) {
        s.id = u"0f8fad5b-d9cb-469f-a165-70867728950e"_s;
        s.path = u"/work/orbit"_s;
        QStringList out;
        for (const auto &item : AgentSessionRowModel::menu(s))
            out << (item.dividerBefore ? u"|"_s : QString()) + item.title;
        return out;
    };
    EXPECT_EQ(titles(sessionListSession({{S::working, 10}})),
              (QStringList{u"Open Terminal"_s, u"Show Details"_s, u"Copy Resume Command"_s,
                           u"Show Transcript in Files"_s}));
    EXPECT_EQ(titles(sessionListSession({{S::working, 100}, {S::finished, 10}})).last(),
              u"|Clear finished sessions"_s);
    // No resume line for an agent that has none.
    EXPECT_FALSE(titles(sessionListSession({{S::working, 10}}, u"Cursor"_s)).contains(u"Copy Resume Command"_s));
}

TEST(AgentSessionRowModel, ListPlanDrawsWhatTheLayoutAllows)
{
    const AgentSessionGroups groups = AgentSessionGroups::make(agentSessionSamples(sessionListNow), sessionListNow,
                                                               QTimeZone::utc());
    ASSERT_EQ(groups.needsYou.size(), 2);
    ASSERT_EQ(groups.working.size(), 3);
    ASSERT_EQ(groups.finishedToday.size(), 1);

    AIMetrics::SessionsLayout layout;
    layout.needs = 2;
    layout.working = 3;
    layout.finished = 0;
    const auto plan = AgentSessionRowModel::listPlan(groups, layout, 4);
    ASSERT_EQ(plan.groups.size(), 2);
    EXPECT_EQ(plan.groups[0].heading, u"NEEDS YOU"_s);
    EXPECT_EQ(plan.groups[0].count, std::nullopt);
    EXPECT_EQ(plan.groups[0].firstRow, 4);
    EXPECT_EQ(plan.groups[1].heading, u"WORKING"_s);
    EXPECT_EQ(plan.groups[1].count, 3);
    EXPECT_EQ(plan.groups[1].firstRow, 6);
    EXPECT_EQ(plan.pillRow, 4 + 5);
    EXPECT_FALSE(plan.quiet);

    const auto quiet = AgentSessionRowModel::listPlan(groups, AIMetrics::SessionsLayout{}, 2);
    EXPECT_TRUE(quiet.quiet);
    EXPECT_TRUE(quiet.groups.isEmpty());
    EXPECT_TRUE(AgentSessionRowModel::listPlan(AgentSessionGroups{}, layout, 2).empty);
}

TEST(AgentSessionRowModel, NamesFallBackToOtherFolder)
{
    AgentTimeline::Session s = sessionListSession({{S::working, 10}});
    s.project.clear();
    s.path = u"/nowhere/known"_s;
    EXPECT_EQ(AgentSessionRowModel::displayName(s, {{u"/work/orbit"_s, u"Orbit"_s}}), u"Other folder"_s);
    s.path = u"/work/orbit/src"_s;
    EXPECT_EQ(AgentSessionRowModel::displayName(s, {{u"/work/orbit"_s, u"Orbit"_s}}), u"Orbit"_s);
}

struct SessionListCalls {
    QStringList calls;
    AgentLiveRowActions actions()
    {
        AgentLiveRowActions a;
        a.showDetails = [this](const QString &id) { calls << u"details:"_s + id; };
        a.showAsk = [this](const QString &id) { calls << u"ask:"_s + id; };
        a.focusTerminal = [this](const std::optional<QString> &, const std::optional<QString> &tty, const QString &id) {
            calls << u"terminal:"_s + id + u"@"_s + tty.value_or(QString());
        };
        a.clearFinished = [this] { calls << u"clear"_s; };
        return a;
    }
};

void sessionListClick(QWidget *w)
{
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

TEST(AgentSessionsList, DrawsGroupsRowsAndActions)
{
    SessionListCalls calls;
    PanelFocusState focus;
    AgentSessionListInputs inputs;
    inputs.clock = sessionListClock;
    inputs.now = [] { return sessionListNow; };
    inputs.asks.insert(u"n2"_s, AgentPendingAsk{u"ask-7"_s, u"Run npm test?"_s, false});
    inputs.actions = calls.actions();
    inputs.focus = &focus;
    const QList<AgentTimeline::Session> sessions = agentSessionSamples(sessionListNow);
    const AgentSessionGroups groups = AgentSessionGroups::make(sessions, sessionListNow, QTimeZone::utc());
    AgentSessionsList list(groups, AIMetrics::sessions(2, 3, 1, true, false, 0, 900), 2, inputs);
    list.resize(640, 500);

    QStringList headings;
    for (AIEyebrow *h : list.headings())
        headings << h->textLabel()->text() + (h->countLabel() ? u" "_s + h->countLabel()->text() : QString());
    EXPECT_EQ(headings, (QStringList{u"NEEDS YOU"_s, u"WORKING 3"_s, u"FINISHED TODAY"_s}));
    ASSERT_EQ(list.rows().size(), 6);
    EXPECT_EQ(PanelFocusable::of(list.rows()[0])->id(), u"agent.n1"_s);

    // The waiting row with a request: its title in the status line, Answer, and a click opens the request.
    AgentSessionRow *asking = list.rows()[1];
    EXPECT_EQ(asking->statusLabel()->text(), u"Run npm test?"_s);
    EXPECT_EQ(asking->trailingButton()->title(), u"Answer"_s);
    sessionListClick(asking);
    // A plain working row opens its details; its button its terminal.
    sessionListClick(list.rows()[2]);
    list.rows()[3]->trailingButton()->click();
    EXPECT_EQ(calls.calls, (QStringList{u"ask:ask-7"_s, u"details:"_s + list.rows()[2]->session().id,
                                        u"terminal:"_s + list.rows()[3]->session().id + u"@pts/3"_s}));

    // The finished row's menu ends with the clearing action.
    QMenu *menu = list.rows()[5]->makeMenu(&list);
    const QList<QAction *> actions = menu->actions();
    ASSERT_FALSE(actions.isEmpty());
    EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());
    actions.last()->trigger();
    EXPECT_EQ(calls.calls.last(), u"clear"_s);
}

TEST(AgentSessionsList, EmptyStateAndSpokenRow)
{
    AgentSessionListInputs inputs;
    AgentSessionsList empty(AgentSessionGroups{}, AIMetrics::sessions(0, 0, 0, false, false, 0, 500), 2, inputs);
    EmptyState *state = empty.findChild<EmptyState *>();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->titleLabel()->text(), AgentSessionRowModel::emptyTitle);

    AgentSessionRowInputs rowInputs;
    rowInputs.clock = sessionListClock;
    rowInputs.now = [] { return sessionListNow; };
    SessionListCalls calls;
    AgentSessionRow row(sessionListSession({{S::working, 10}}, QString()), 2, rowInputs, {}, calls.actions());
    EXPECT_EQ(row.focusLabel(), u"Agent, orbit, Working"_s);

    // Screen readers hear one element with two named actions.
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(&row);
    ASSERT_NE(spoken, nullptr);
    ASSERT_NE(spoken->actionInterface(), nullptr);
    EXPECT_EQ(spoken->actionInterface()->actionNames(), (QStringList{u"Open Terminal"_s, u"Show details"_s}));
    EXPECT_EQ(spoken->childCount(), 0);
    spoken->actionInterface()->doAction(u"Show details"_s);
    spoken->actionInterface()->doAction(u"Open Terminal"_s);
    EXPECT_EQ(calls.calls, (QStringList{u"details:s-1"_s, u"terminal:s-1@"_s}));
}

} // namespace
} // namespace quendle
