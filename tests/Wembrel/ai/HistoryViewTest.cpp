#include "Wembrel/ai/HistoryView.h"

#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/EmptyState.h"
#include "DesignSystem/forms/ClipKindViews.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

AgentHistoryEntry historyViewEntry(const QString &id, const std::optional<QString> &path)
{
    AgentHistoryEntry e;
    e.id = id;
    e.agent = "Claude Code";
    e.project = "api";
    e.title = "Fix the thing";
    e.end = QDateTime(QDate(2026, 3, 2), QTime(14, 5), QTimeZone::utc());
    e.start = e.end.addSecs(-12 * 60);
    e.path = path;
    return e;
}

} // namespace

TEST(AgentHistoryList, HoverSwapsDurationForResumeAndMore)
{
    QTemporaryDir dir;
    AgentHistoryState state;
    state.loaded = true;
    state.zone = QTimeZone::utc();
    state.now = QDateTime(QDate(2026, 3, 2), QTime(16, 0), QTimeZone::utc());
    QList<AgentHistory::Filter> chosen;
    AgentHistoryCallbacks callbacks;
    callbacks.setFilter = [&](AgentHistory::Filter f) { chosen << f; };
    const QList<AgentHistory::Group> groups = {
        {"Today", {historyViewEntry("a", dir.path()), historyViewEntry("b", QStringLiteral("relative"))}}};
    AgentHistoryList list(groups, AIMetrics::HistoryLayout{26 + 97, false, true, 0}, state, {}, callbacks);
    list.resize(560, 260);
    list.show();

    ASSERT_EQ(list.rows().size(), 2);
    ASSERT_NE(list.pill(), nullptr);
    AgentHistoryRow *row = list.rows()[0];
    auto *duration = qobject_cast<DSLabel *>(row->trailing()[0]);
    ASSERT_NE(duration, nullptr);
    EXPECT_EQ(duration->text(), QStringLiteral("12 min \u00B7 14:05"));

    row->setHovered(true);
    ASSERT_EQ(row->trailing().size(), 2);
    EXPECT_EQ(qobject_cast<DSButton *>(row->trailing()[0])->title(), "Resume");
    EXPECT_EQ(row->trailing()[1]->objectName(), "more");
    row->setHovered(false);
    EXPECT_NE(qobject_cast<DSLabel *>(row->trailing()[0]), nullptr);

    // A relative path counts as moved: copy, and the line says so.
    AgentHistoryRow *moved = list.rows()[1];
    EXPECT_EQ(qobject_cast<DSButton *>(moved->trailing()[0])->title(), "Copy command");
    EXPECT_TRUE(moved->shell()->lineLabel()->text().startsWith("Folder was moved or deleted"));

    list.chips()[2]->click();
    EXPECT_EQ(chosen, QList<AgentHistory::Filter>{AgentHistory::Filter::codex});
}

TEST(AgentHistoryList, LoadingStateStandsBeforeTheFirstLoad)
{
    AgentHistoryState state;
    state.query = "api";
    bool visible = false;
    AgentHistoryCallbacks callbacks;
    callbacks.visibilityChanged = [&](bool on) { visible = on; };
    AgentHistoryList list({}, AIMetrics::HistoryLayout{}, state, {}, callbacks);
    ASSERT_NE(list.emptyState(), nullptr);
    EXPECT_EQ(list.emptyState()->titleLabel()->text(), QStringLiteral("Reading your sessions\u2026"));
    EXPECT_EQ(list.pill(), nullptr);
    list.show();
    EXPECT_TRUE(visible);
    list.hide();
    EXPECT_FALSE(visible);
}
