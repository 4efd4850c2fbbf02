#include "WembrelCore/agents/SessionRowModel.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quendle;
using State = AgentTimeline::State;

namespace {

const QDateTime rowModelAt = QDateTime(QDate(2026, 3, 2), QTime(14, 0), QTimeZone::utc());

AgentRowModel::Clock rowModelClock()
{
    return {QTimeZone::utc(), true};
}

AgentTimeline::Session rowModelSession(QList<AgentTimeline::Step> steps)
{
    AgentTimeline::Session s;
    s.id = "s1";
    s.agent = "Claude Code";
    s.project = "api";
    s.steps = std::move(steps);
    return s;
}

} // namespace

TEST(AgentRowModel, FolderPresenceDecidesResumeOrCopy)
{
    QTemporaryDir dir;
    EXPECT_TRUE(AgentRowModel::folderPresent(dir.path()));
    EXPECT_FALSE(AgentRowModel::folderPresent(std::nullopt));
    EXPECT_FALSE(AgentRowModel::folderPresent(QStringLiteral("relative/path")));
    EXPECT_FALSE(AgentRowModel::folderPresent(dir.path() + "/gone"));

    const auto resume = AgentRowModel::resumeButton(true, true, "s1", std::nullopt);
    EXPECT_EQ(resume.title, "Resume");
    EXPECT_EQ(resume.symbol, "play.fill");
    EXPECT_TRUE(resume.primary && resume.resumes);
    EXPECT_FALSE(AgentRowModel::resumeButton(true, false, "s1", std::nullopt).primary);

    const auto copy = AgentRowModel::resumeButton(false, true, "s1", std::nullopt);
    EXPECT_EQ(copy.title, "Copy command");
    EXPECT_FALSE(copy.primary || copy.resumes);
    EXPECT_EQ(AgentRowModel::resumeButton(false, false, "s1", QStringLiteral("s1")).title, "Copied");
    EXPECT_EQ(AgentRowModel::resumeButton(false, false, "s2", QStringLiteral("s1")).title, "Copy command");
}

TEST(AgentRowModel, MenuDisablesFolderItemsAndHidesOnlyInHistory)
{
    const auto gone = AgentRowModel::historyMenu(false, false);
    ASSERT_EQ(gone.size(), 4);
    EXPECT_FALSE(gone[0].enabled); // Resume in Terminal
    EXPECT_TRUE(gone[1].enabled && gone[2].enabled);
    EXPECT_FALSE(gone[3].enabled); // Open folder
    for (const auto &item : gone)
        EXPECT_FALSE(item.dividerBefore);

    const auto history = AgentRowModel::historyMenu(true, true);
    ASSERT_EQ(history.size(), 5);
    EXPECT_TRUE(history[0].enabled && history[3].enabled);
    EXPECT_EQ(history[4].title, "Hide from history");
    EXPECT_TRUE(history[4].dividerBefore);
}

TEST(AgentRowModel, RestartCardHeightAndHeader)
{
    EXPECT_EQ(AgentRowModel::restartCardHeight(0), 0);
    EXPECT_EQ(AgentRowModel::restartCardHeight(1), 86); // header and one row, no rule
    EXPECT_EQ(AgentRowModel::restartCardHeight(3), 184);
    EXPECT_EQ(AgentRowModel::restartHeader(std::nullopt, rowModelClock()), QStringLiteral("STOPPED BY RESTART \u00B7 "));
    EXPECT_EQ(AgentRowModel::restartHeader(AgentRestartInfo{rowModelAt.addSecs(600), {}}, rowModelClock()),
              QStringLiteral("STOPPED BY RESTART \u00B7 14:10"));
}

TEST(AgentRowModel, RestartLines)
{
    const auto clock = rowModelClock();
    // Working, last step an edit; the later transcript write sets the end.
    AgentTimeline::Session working = rowModelSession({{State::working, rowModelAt}, {State::working, rowModelAt.addSecs(3600)}});
    SessionSteps steps;
    steps.steps.append(AgentStep{AgentStepKind::edit, QStringLiteral("main.cpp"), rowModelAt, {}, {}});
    AgentRestartInfo restart{rowModelAt.addSecs(5 * 3600), {{"s1", rowModelAt.addSecs(72 * 60)}}};
    EXPECT_EQ(AgentRowModel::restartLine(working, restart, false, steps, "Terminal", clock),
              QStringLiteral("Was editing main.cpp \u00B7 1 h 12 min \u00B7 last 15:12"));

    // Finished steps after a needs-you step: it was waiting.
    AgentTimeline::Session waiting = rowModelSession(
        {{State::working, rowModelAt}, {State::needsYou, rowModelAt.addSecs(300)}, {State::finished, rowModelAt.addSecs(900)}});
    const QString line = AgentRowModel::restartLine(waiting, std::nullopt, false, std::nullopt, "Terminal", clock);
    EXPECT_TRUE(line.startsWith("Waiting for you: waiting for your reply")) << line.toStdString();
    EXPECT_TRUE(line.endsWith("last 14:05")) << line.toStdString();

    // No steps and no write: working, the shortest duration.
    const QString bare = AgentRowModel::restartLine(rowModelSession({}), std::nullopt, false, std::nullopt, "T", clock);
    EXPECT_TRUE(bare.startsWith(QStringLiteral("Was working \u00B7 1 min \u00B7 last "))) << bare.toStdString();

    EXPECT_EQ(AgentRowModel::restartLine(working, restart, true, steps, "Kitty", clock),
              QStringLiteral("Resumed in Kitty \u00B7 just now"));
}

TEST(AgentRowModel, FocusLabelAndProjectFallback)
{
    EXPECT_EQ(AgentRowModel::focusLabel("", "api", "Was working"), "Agent, api, Was working");
    EXPECT_EQ(AgentRowModel::projectName(QStringLiteral("/nowhere/x"), "", {}), "Other folder");
    EXPECT_EQ(AgentRowModel::projectName(QStringLiteral("/src/app/lib"), "lib", {{"/src/app", "App"}}), "App");
}

TEST(AgentHistoryViewModel, EmptyStates)
{
    using F = AgentHistory::Filter;
    EXPECT_EQ(AgentHistoryViewModel::emptyState(false, "api", F::all).title, QStringLiteral("Reading your sessions\u2026"));
    EXPECT_EQ(AgentHistoryViewModel::emptyState(true, "   ", F::all).title, "No sessions in the last 30 days");
    const auto match = AgentHistoryViewModel::emptyState(true, "", F::claude);
    EXPECT_EQ(match.title, "No sessions match");
    EXPECT_EQ(match.symbol, "magnifyingglass");
}

TEST(AgentHistoryViewModel, FocusRowsRunAcrossGroups)
{
    auto group = [](int n) { return AgentHistory::Group{"g", QList<AgentHistoryEntry>(n)}; };
    const QList<AgentHistory::Group> groups = {group(2), group(1), group(4)};
    EXPECT_EQ(AgentHistoryViewModel::groupFirstRows(groups), (QList<int>{3, 5, 6}));
    EXPECT_EQ(AgentHistoryViewModel::pillRow(groups), 10);
    EXPECT_EQ(AgentHistoryViewModel::pillRow({}), 3);
}

TEST(AgentHistoryViewModel, LineAndTrailingPrecedence)
{
    AgentHistoryEntry e;
    e.stoppedByRestart = true;
    e.end = rowModelAt;
    const auto restart = AgentHistoryViewModel::line(e, false, true, "Terminal", rowModelAt, QTimeZone::utc());
    EXPECT_EQ(restart.prefix, QStringLiteral("Stopped by restart \u00B7 "));
    EXPECT_EQ(restart.text, "Untitled session");
    // Resumed wins over the restart prefix and the moved folder.
    const auto resumed = AgentHistoryViewModel::line(e, true, false, "Kitty", rowModelAt, QTimeZone::utc());
    EXPECT_TRUE(resumed.prefix.isEmpty());
    EXPECT_EQ(resumed.text, QStringLiteral("Resumed in Kitty \u00B7 just now"));
    EXPECT_TRUE(AgentHistoryViewModel::line(e, false, false, "T", rowModelAt, QTimeZone::utc())
                    .text.startsWith(QStringLiteral("Folder was moved or deleted \u00B7 ")));

    using T = AgentHistoryViewModel::Trailing;
    EXPECT_EQ(AgentHistoryViewModel::trailing(true, false, true), T::resumed);
    EXPECT_EQ(AgentHistoryViewModel::trailing(false, false, false), T::resumeButton);
    EXPECT_EQ(AgentHistoryViewModel::trailing(false, true, true), T::resumeButton);
    EXPECT_EQ(AgentHistoryViewModel::trailing(false, true, false), T::duration);
}
