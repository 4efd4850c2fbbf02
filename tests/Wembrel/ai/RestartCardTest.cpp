#include "Wembrel/ai/RestartCard.h"

#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"

#include <QCoreApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

AgentTimeline::Session restartCardSession(const QString &id, const std::optional<QString> &path)
{
    AgentTimeline::Session s;
    s.id = id;
    s.agent = "Claude Code";
    s.project = "api";
    s.path = path;
    s.steps = {{AgentTimeline::State::working, QDateTime(QDate(2026, 3, 2), QTime(14, 0), QTimeZone::utc())}};
    return s;
}

} // namespace

TEST(AgentRestartCard, RowsButtonsAndActions)
{
    QTemporaryDir dir;
    AgentRestartState state;
    state.clock = {QTimeZone::utc(), true};
    QStringList opened, resumed, copied;
    AgentSessionActions actions;
    actions.openSession = [&](const QString &id) { opened << id; };
    actions.resume = [&](const QString &, const QString &id, const std::optional<QString> &) { resumed << id; };
    actions.copyResumeCommand = [&](const QString &, const QString &id, const std::optional<QString> &folder) {
        copied << id + (folder ? "+folder" : "");
    };

    const QList<AgentTimeline::Session> sessions = {restartCardSession("a", dir.path()),
                                                    restartCardSession("b", dir.path()),
                                                    restartCardSession("c", dir.path() + "/moved")};
    AgentRestartCard card(sessions, state, actions);
    card.resize(560, card.height());
    card.show();
    EXPECT_EQ(card.height(), 184);
    EXPECT_EQ(card.headerText(), QStringLiteral("STOPPED BY RESTART \u00B7 "));
    ASSERT_EQ(card.rows().size(), 3);
    EXPECT_EQ(card.rows()[0]->height(), 48);

    auto *first = qobject_cast<DSButton *>(card.trailing()[0]);
    auto *second = qobject_cast<DSButton *>(card.trailing()[1]);
    auto *third = qobject_cast<DSButton *>(card.trailing()[2]);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->title(), "Resume");
    EXPECT_EQ(third->title(), "Copy command");
    third->click();
    EXPECT_EQ(copied, QStringList{"c"}); // the button copies without the folder
    second->click();
    EXPECT_EQ(resumed, QStringList{"b"});

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), QPointF(20, 20), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 20), QPointF(20, 20), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(card.rows()[1], &press);
    QApplication::sendEvent(card.rows()[1], &release);
    EXPECT_EQ(opened, QStringList{"b"});
}

TEST(AgentRestartCard, ResumedRowShowsTextAndOthersStaySecondary)
{
    QTemporaryDir dir;
    AgentRestartState state;
    state.resumed = {"a"};
    AgentRestartCard card({restartCardSession("a", dir.path()), restartCardSession("b", dir.path())}, state, {});
    auto *done = qobject_cast<DSLabel *>(card.trailing()[0]);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->text(), "Resumed");
    EXPECT_TRUE(card.lines()[0].startsWith("Resumed in Terminal"));
    ASSERT_NE(qobject_cast<DSButton *>(card.trailing()[1]), nullptr);

    AgentRestartCard empty({}, state, {});
    EXPECT_EQ(empty.height(), 0);
}

TEST(AgentRestartCard, MenuWithoutHideAndUnknownAgentMark)
{
    QMenu *menu = makeAgentHistoryMenu("codex", "x", QStringLiteral("rel/path"), false, {});
    const QList<QAction *> items = menu->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_FALSE(items[3]->isEnabled());
    delete menu;

    AgentHistoryRowShell unknown("aider", "p", std::nullopt, "line", {});
    EXPECT_EQ(unknown.markSymbol(), "sparkles");
    EXPECT_EQ(unknown.branchLabel(), nullptr);
    AgentHistoryRowShell claude("Claude Code", "p", QStringLiteral("feature/x"), "line", {});
    EXPECT_TRUE(claude.markSymbol().isEmpty());
    ASSERT_NE(claude.branchLabel(), nullptr);
    EXPECT_EQ(claude.branchLabel()->text(), "feature/x");

    // A branch tag leaves the second line where it is, inside the 48-point row.
    unknown.resize(600, 48);
    claude.resize(600, 48);
    unknown.show();
    claude.show();
    QCoreApplication::processEvents();
    const QRect plain = unknown.lineLabel()->geometry();
    const QRect tagged = claude.lineLabel()->geometry();
    EXPECT_EQ(tagged.top(), plain.top());
    EXPECT_LE(tagged.bottom(), 47);
}
