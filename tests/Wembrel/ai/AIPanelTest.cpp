#include "ModuleTestBed.h"

#include "Wembrel/ai/AIModule.h"
#include "Wembrel/ai/AIPanel.h"
#include "Wembrel/ai/UsageView.h"
#include "Wembrel/app/ModuleContext.h"
#include "DesignSystem/forms/ClipKindViews.h"
#include "WembrelCore/keepawake/WorkloadProcessSource.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace quendle {
namespace {

using S = AgentTimeline::State;

QStringList aiPanelChipTitles(const AIPanelInputs &in, const AIAdaptive::Layout &layout)
{
    QStringList out;
    for (const AIAdaptive::Chip &c : AIAdaptive::chips(in, layout))
        out << c.title + (c.selected ? u"*"_s : QString());
    return out;
}

TEST(AIAdaptive, EmptyPageChipsAndBudget)
{
    AIPanelInputs in = aiPanelSampleInputs(AIChip::sessions, false, false);
    AIAdaptive::Layout layout = AIAdaptive::layout(in, false, 400);
    EXPECT_EQ(layout.content, AIChip::sessions);
    EXPECT_EQ(layout.height, AIMetrics::sessions(0, 0, 0, false, false, 0, 400).height);
    EXPECT_EQ(aiPanelChipTitles(in, layout), (QStringList{u"Sessions 0*"_s, u"History"_s, u"Usage"_s}));
    // The setup and clean-up chips come with their pages.
    in.setupOffered = in.cleanupOffered = true;
    EXPECT_EQ(aiPanelChipTitles(in, layout).mid(3), (QStringList{u"Setup"_s, u"Clean up"_s}));
    in.setupIssues = 3;
    const QList<AIAdaptive::Chip> chips = AIAdaptive::chips(in, layout);
    EXPECT_EQ(chips[3].title, u"Setup 3"_s);
    EXPECT_EQ(chips[3].dot, AIAdaptive::Chip::Dot::error);
    EXPECT_EQ(chips[3].focusID, u"ai.chip.setup"_s);
    EXPECT_EQ(chips[3].column, 3);

    EXPECT_EQ(AIAdaptive::budget(520, 32), 520 - 104);
    EXPECT_EQ(AIAdaptive::budget(90, 32), 0);
}

TEST(AIAdaptive, NeedsYouChipFallsBackWhenNothingWaits)
{
    AIPanelInputs in = aiPanelSampleInputs(AIChip::needsYou, true, true);
    AIAdaptive::Layout layout = AIAdaptive::layout(in, false, 600);
    EXPECT_EQ(layout.content, AIChip::needsYou);
    EXPECT_EQ(layout.height, AIMetrics::needsYou(2, true, 600).height);
    EXPECT_EQ(aiPanelChipTitles(in, layout).mid(0, 2), (QStringList{u"Sessions 6"_s, u"Needs you 2*"_s}));

    in.sessions.removeIf([](const AgentTimeline::Session &s) { return s.state() == S::needsYou; });
    layout = AIAdaptive::layout(in, false, 600);
    EXPECT_EQ(layout.content, AIChip::sessions);
    EXPECT_EQ(aiPanelChipTitles(in, layout), (QStringList{u"Sessions 4*"_s, u"History"_s, u"Usage"_s}));
}

TEST(AIAdaptive, RestartCardTakesRoomAndFoldsTheLimits)
{
    AIPanelInputs in = aiPanelSampleInputs(AIChip::sessions, true, true);
    // A finished session on the card leaves the list; a working one stays.
    const AgentTimeline::Session finished = in.sessions.last();
    const AgentTimeline::Session working = in.sessions.at(2);
    ASSERT_EQ(finished.state(), S::finished);
    in.restartSessions = {finished, working};
    AIAdaptive::Layout layout = AIAdaptive::layout(in, false, 2000);
    EXPECT_EQ(layout.restart.size(), 2);
    EXPECT_EQ(layout.groups.total(), 5);
    EXPECT_TRUE(layout.groups.working.contains(working));
    EXPECT_EQ(layout.sessions, AIMetrics::sessions(2, 3, 0, false, true, 1 + 96 + 38 + 12, 2000));
    EXPECT_FALSE(layout.restartFolds);

    // Where the list overflows unfolded, the limits move into the chip row.
    bool seen = false;
    for (double budget = 150; budget < 900 && !seen; budget += 1) {
        const AIMetrics::SessionsLayout first = AIMetrics::sessions(2, 3, 0, false, true, 147, budget);
        if (!first.overflows || first.folded)
            continue;
        seen = true;
        layout = AIAdaptive::layout(in, false, budget);
        EXPECT_TRUE(layout.restartFolds);
        EXPECT_EQ(layout.sessions, AIMetrics::sessions(2, 3, 0, false, true, 147 - 102, budget));
        EXPECT_TRUE(layout.compact());
        EXPECT_EQ(AIAdaptive::trailing(in, layout), AIAdaptive::Trailing::limits);
    }
    EXPECT_TRUE(seen);
    // Any other chip drops the card.
    in.chip = AIChip::usage;
    EXPECT_TRUE(AIAdaptive::layout(in, false, 600).restart.isEmpty());
}

TEST(AIAdaptive, UsageHeightAndTrailingArea)
{
    AIPanelInputs in = aiPanelSampleInputs(AIChip::usage, true, true);
    in.indexing = true;
    AIAdaptive::Layout layout = AIAdaptive::layout(in, false, 600);
    EXPECT_EQ(layout.height, 282);
    EXPECT_EQ(AIAdaptive::trailing(in, layout), AIAdaptive::Trailing::indexing);
    in.hookHint = u"Alerts may take up to 10 s \u00B7 Connect for instant alerts"_s;
    EXPECT_EQ(AIAdaptive::trailing(in, layout), AIAdaptive::Trailing::hookHint);
    in.hookHint.reset();
    in.hasUsages = false;
    EXPECT_EQ(AIAdaptive::layout(in, false, 600).height, 224);
    in.chip = AIChip::sessions;
    EXPECT_EQ(AIAdaptive::trailing(in, AIAdaptive::layout(in, false, 2000)), AIAdaptive::Trailing::none);
    // The history page always carries the limits in its chip row.
    in.chip = AIChip::history;
    layout = AIAdaptive::layout(in, false, 600);
    EXPECT_EQ(layout.historyGroups.size(), 1);
    EXPECT_EQ(AIAdaptive::trailing(in, layout), AIAdaptive::Trailing::limits);
}

TEST(AIPanel, ChipsSwitchTheContent)
{
    AIPanel panel(aiPanelSampleInputs(AIChip::sessions, true, true), {}, {});
    panel.resize(668, 600);
    EXPECT_NE(panel.contentView()->findChild<AgentSessionsList *>(), nullptr);
    EXPECT_NE(panel.limitsView(), nullptr);
    ASSERT_EQ(panel.chipButtons().size(), 4);
    EXPECT_TRUE(panel.chipButtons()[0]->isSelected());
    // Nothing changed: the page stays as it is (scroll position, hover).
    QWidget *sessions = panel.contentView();
    panel.rebuild();
    EXPECT_EQ(panel.contentView(), sessions);

    panel.chipButtons()[3]->click();
    EXPECT_NE(qobject_cast<AIUsageView *>(panel.contentView()), nullptr);
    EXPECT_EQ(panel.panelLayout().height, 282);

    panel.chipButtons()[2]->click();
    EXPECT_NE(qobject_cast<AgentHistoryList *>(panel.contentView()), nullptr);
    EXPECT_EQ(panel.limitsView(), nullptr);
    EXPECT_NE(panel.trailingView(), nullptr);
}

// A temporary home with a real transcript: the module's own view lists the session.
class AIPanelModuleTest : public ::testing::Test, protected ModuleTestBed {
protected:
    void SetUp() override
    {
        NotchClock::setPinned(now);
        AIModule::Options options;
        options.dataFolder = data.path();
        options.home = home.path();
        options.scheduler = &scheduler;
        options.processes = std::make_shared<EmptyProcessTable>();
        options.workQueue = [](std::function<void()> work) { work(); };
        options.deliver = [](const EventRequest &) {};
        options.limits.now = [] { return NotchClock::now(); };
        module = std::make_unique<AIModule>(std::move(options));
    }
    void TearDown() override
    {
        module.reset();
        NotchClock::setPinned(std::nullopt);
    }

    const QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    QTemporaryDir data;
    QTemporaryDir home;
    std::unique_ptr<AIModule> module;
};

TEST_F(AIPanelModuleTest, ViewListsTheWorkingSessionFromATranscript)
{
    module->start(context);
    std::unique_ptr<QWidget> view(module->makeView());
    auto *panel = qobject_cast<AIPanel *>(view.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->panelLayout().groups.total(), 0);

    const QString folder = home.path() + u"/.claude/projects/-work-orbit"_s;
    QDir().mkpath(folder);
    const QString path = folder + u"/abc.jsonl"_s;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"type":"user","message":{"role":"user","content":"hi"}})" "\n");
    file.close();
    UsageIndexer::SessionFile indexed;
    indexed.agent = AgentKind::claudeCode;
    indexed.project = u"orbit"_s;
    indexed.lastWrite = now;
    indexed.folder = u"/work/orbit"_s;
    module->applyIndexed({{path, indexed}}, now);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    const QList<AgentSessionRow *> rows = panel->findChildren<AgentSessionRow *>();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]->displayName(), u"orbit"_s);
    EXPECT_EQ(rows[0]->session().state(), S::working);

    // A new usage figure does not rebuild the sessions page.
    QWidget *page = panel->contentView();
    emit module->snapshotChanged();
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->contentView(), page);

    // The chip lives with the module, so a new view opens where the last one was.
    panel->choose(AIChip::usage);
    std::unique_ptr<QWidget> again(module->makeView());
    EXPECT_EQ(qobject_cast<AIPanel *>(again.get())->panelLayout().content, AIChip::usage);
    module->stop();
}

} // namespace
} // namespace quendle
