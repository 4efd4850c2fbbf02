#include "ModuleTestBed.h"

#include "Wembrel/ai/AIModule.h"
#include "Wembrel/ai/AIPanel.h"
#include "Wembrel/ai/SessionDetailView.h"
#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "Wembrel/app/ModuleContext.h"
#include "WembrelCore/agents/AgentKeys.h"
#include "WembrelCore/agents/AgentTimelineFile.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quendle {
namespace {

// Counts a signal's emissions.
struct AIFeedsSignalCount {
    template <typename Signal>
    AIFeedsSignalCount(AIModule *module, Signal signal)
    {
        QObject::connect(module, signal, module, [this] { ++count; });
    }
    int size() const { return count; }
    int count = 0;
};

const QString aiFeedsIDA = u"5f0c1a2b-3c4d-4e5f-8a9b-0c1d2e3f4a5b"_s;
const QString aiFeedsIDB = u"5f0c1a2b-3c4d-4e5f-8a9b-0c1d2e3f4a5c"_s;

QStringList aiFeedsRowTitles(const QList<AISessionDetail::Row> &rows)
{
    QStringList titles;
    for (const AISessionDetail::Row &r : rows)
        titles << r.title;
    return titles;
}

// The module on a temporary home whose Claude Code transcripts are real files;
// work "off the main thread" runs at once and comes back through the event loop.
class AIModuleFeedsTest : public ::testing::Test, protected ModuleTestBed {
protected:
    void SetUp() override
    {
        // The index keeps records by the wall clock, so the module's clock is the wall's.
        NotchClock::setPinned(wall);
        AIModule::Options options;
        options.dataFolder = data.path();
        options.home = home.path();
        options.scheduler = &scheduler;
        options.workQueue = [](std::function<void()> work) { work(); };
        options.transcriptRoots = std::pair{root(), home.path() + u"/codex-sessions"_s};
        options.deliver = [](const EventRequest &) {};
        options.limits.now = [] { return NotchClock::now(); };
        module = std::make_unique<AIModule>(std::move(options));
    }
    void TearDown() override
    {
        module.reset();
        NotchClock::setPinned(std::nullopt);
    }

    QString root() const { return home.path() + u"/claude-projects"_s; }
    QString transcriptPath(const QString &id) const { return root() + u"/-w-app/"_s + id + u".jsonl"_s; }

    // Appends one assistant line that reads (or edits) a file.
    void appendLine(const QString &id, const QString &tool, const QString &file, int n,
                    const QString &cwd = u"/w/app"_s)
    {
        QDir().mkpath(root() + u"/-w-app"_s);
        QFile out(transcriptPath(id));
        ASSERT_TRUE(out.open(QIODevice::Append));
        out.write(QStringLiteral(
                      R"({"type":"assistant","timestamp":"%1","sessionId":"%2","cwd":"%6","gitBranch":"main",)"
                      R"("message":{"id":"m%3-%2","model":"claude-sonnet-4-6","usage":{"input_tokens":10,"output_tokens":5},)"
                      R"("content":[{"type":"tool_use","id":"t%3","name":"%4","input":{"file_path":"/w/app/%5"}}]}})")
                      .arg(wall.addSecs(-60 + n).toString(Qt::ISODate), id)
                      .arg(n)
                      .arg(tool, file, cwd)
                      .toUtf8()
                  + "\n");
    }
    void setWritten(const QString &id, const QDateTime &when)
    {
        QFile f(transcriptPath(id));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
    void startIndexed()
    {
        module->start(context);
        scheduler.advance(6);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        ASSERT_TRUE(module->indexer());
    }
    void changed(const QString &id)
    {
        module->transcriptsChanged({transcriptPath(id)});
        QCoreApplication::processEvents();
    }
    static void settle()
    {
        for (int i = 0; i < 6; ++i)
            QCoreApplication::processEvents();
    }
    static void click(QWidget *w)
    {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }
    static DSButton *button(const QList<DSButton *> &buttons, const QString &title)
    {
        for (DSButton *b : buttons)
            if (b->title() == title)
                return b;
        return nullptr;
    }
    QList<AgentStepKind> stepKinds(const QString &id) const
    {
        QList<AgentStepKind> kinds;
        for (const AgentStep &s : module->steps().value(id).steps)
            kinds << s.kind;
        return kinds;
    }

    const QDateTime wall = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), QTimeZone::utc());
    QTemporaryDir data;
    QTemporaryDir home;
    std::unique_ptr<AIModule> module;
};

TEST_F(AIModuleFeedsTest, StepFeedsFollowViewersAndArrivingLines)
{
    // Viewers before the index exists are only counted.
    module->setStepViewer(u"early"_s, true);
    module->setStepViewer(u"early"_s, false);
    EXPECT_TRUE(module->steps().isEmpty());

    appendLine(aiFeedsIDA, u"Read"_s, u"a.ts"_s, 1);
    startIndexed();
    appendLine(aiFeedsIDA, u"Read"_s, u"b.ts"_s, 2);
    changed(aiFeedsIDA); // the session becomes a working timeline session
    ASSERT_EQ(module->timeline().sessions.size(), 1);
    EXPECT_TRUE(module->steps().isEmpty()); // nobody watches steps yet

    // The first viewer back-fills the listed sessions from the transcript's end.
    AIFeedsSignalCount published(module.get(), &AIModule::stepsChanged);
    module->setStepViewer(u"panel"_s, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(stepKinds(aiFeedsIDA), (QList<AgentStepKind>{AgentStepKind::read, AgentStepKind::read}));
    EXPECT_EQ(module->steps().value(aiFeedsIDA).model, u"claude-sonnet-4-6"_s);

    // New lines reach the feed as they are indexed.
    appendLine(aiFeedsIDA, u"Edit"_s, u"b.ts"_s, 3);
    changed(aiFeedsIDA);
    EXPECT_EQ(module->steps().value(aiFeedsIDA).last()->kind, AgentStepKind::edit);
    const int before = int(published.size());
    changed(aiFeedsIDA); // nothing new: nothing published
    EXPECT_EQ(published.size(), before);

    // A second viewer asks only for the selected session, and only when its feed is missing.
    module->setSelected(aiFeedsIDA);
    EXPECT_TRUE(module->missingStepIDs(aiFeedsIDA).isEmpty());
    EXPECT_EQ(module->missingStepIDs(u"other"_s), QSet<QString>{u"other"_s});
    module->setStepViewer(u"detail"_s, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(module->steps().value(aiFeedsIDA).steps.size(), 3);

    // One viewer leaving changes nothing; the last one empties the feeds and stops the tracking.
    module->setStepViewer(u"panel"_s, false);
    EXPECT_FALSE(module->steps().isEmpty());
    module->setStepViewer(u"detail"_s, false);
    EXPECT_TRUE(module->steps().isEmpty());
    appendLine(aiFeedsIDA, u"Read"_s, u"c.ts"_s, 4);
    changed(aiFeedsIDA);
    EXPECT_TRUE(module->steps().isEmpty());
    EXPECT_TRUE(module->indexer()->stepsSnapshot().isEmpty());

    // A back-fill that lands after the last viewer left is dropped.
    module->applyBackfilledSteps({{aiFeedsIDA, SessionSteps{}}});
    EXPECT_TRUE(module->steps().isEmpty());

    // Stop publishes empty feeds.
    module->setStepViewer(u"panel"_s, true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(module->steps().isEmpty());
    module->stop();
    EXPECT_TRUE(module->steps().isEmpty());
}

TEST_F(AIModuleFeedsTest, MessagesLastThreeSecondsAndTranscriptsOpenTheirFolder)
{
    AIFeedsSignalCount messages(module.get(), &AIModule::sessionStateChanged);
    module->showMessage(u"First"_s);
    scheduler.advance(1);
    module->showMessage(u"Second"_s);
    scheduler.advance(2.5); // the first timer would have fired here
    EXPECT_EQ(module->lastMessage(), u"Second"_s);
    scheduler.advance(0.6);
    EXPECT_FALSE(module->lastMessage());
    EXPECT_EQ(messages.size(), 3);

    // Without an index the transcript action does nothing.
    module->showTranscript(aiFeedsIDA);
    QCoreApplication::processEvents();
    EXPECT_FALSE(module->lastMessage());

    appendLine(aiFeedsIDA, u"Read"_s, u"a.ts"_s, 1);
    startIndexed();
    module->showTranscript(aiFeedsIDA);
    QCoreApplication::processEvents();
    ASSERT_EQ(platform.fakeOpener().opened.size(), 1);
    EXPECT_EQ(platform.fakeOpener().opened.first(), QUrl::fromLocalFile(root() + u"/-w-app"_s));

    module->showTranscript(u"not-indexed"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(module->lastMessage(), u"Transcript not found"_s);
    EXPECT_EQ(platform.fakeOpener().opened.size(), 1);

    EXPECT_TRUE(AIModule::folderExists(home.path()));
    EXPECT_FALSE(AIModule::folderExists(home.path() + u"/missing"_s));
    EXPECT_FALSE(AIModule::folderExists(QString()));
}

TEST_F(AIModuleFeedsTest, HistoryIsBuiltFromTheIndexWhileItIsShown)
{
    appendLine(aiFeedsIDA, u"Read"_s, u"a.ts"_s, 1);
    appendLine(aiFeedsIDB, u"Read"_s, u"b.ts"_s, 1);
    setWritten(aiFeedsIDA, wall.addSecs(-3600));
    setWritten(aiFeedsIDB, wall.addDays(-8));
    startIndexed();
    // Live tracking left out: Claude Code sessions stay out of the timeline, so none counts as working.
    settings.setValue(Keys::aiAgents, QStringList{u"codex"_s});

    // Hidden: nothing is built.
    module->reloadHistory();
    QCoreApplication::processEvents();
    EXPECT_FALSE(module->historyLoaded());

    // The page, fed from the module, loads the history when it shows.
    const int remeasured = notch.contentChanges;
    auto page = std::make_unique<AgentHistoryList>(module->historyGroups(), AIMetrics::HistoryLayout {},
        module->historyViewState(), AgentSessionActions {}, module->historyCallbacks());
    page->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(module->historyVisible());
    EXPECT_TRUE(module->historyLoaded());
    ASSERT_EQ(module->history().size(), 1);
    EXPECT_EQ(module->history().first().id, aiFeedsIDA);
    EXPECT_EQ(module->history().first().project, u"app"_s);
    EXPECT_TRUE(module->historyHasOlder());
    EXPECT_GE(notch.contentChanges - remeasured, 1);

    // The older pill's action widens the window to 30 days.
    module->historyCallbacks().showOlder();
    QCoreApplication::processEvents();
    EXPECT_EQ(module->history().size(), 2);
    EXPECT_FALSE(module->historyHasOlder());

    // Query, agent filter and hidden ids narrow what the page gets.
    const int remeasures = notch.contentChanges;
    module->setHistoryFilter(AgentHistory::Filter::codex);
    EXPECT_TRUE(module->historyGroups().isEmpty());
    module->setHistoryFilter(AgentHistory::Filter::codex);
    EXPECT_EQ(notch.contentChanges, remeasures + 1); // the same filter again asks nothing
    module->setHistoryFilter(AgentHistory::Filter::all);
    settings.setValue(Keys::aiHistoryHidden, QStringList{aiFeedsIDB});
    ASSERT_EQ(module->historyGroups().size(), 1);
    EXPECT_EQ(module->historyGroups().first().entries.size(), 1);
    module->setHistoryQuery(u"nothing like it"_s);
    EXPECT_TRUE(module->historyGroups().isEmpty());
    EXPECT_EQ(module->historyViewState().query, u"nothing like it"_s);

    // While shown, index changes refresh the list 2 s after the first one.
    appendLine(aiFeedsIDB, u"Edit"_s, u"b.ts"_s, 2);
    changed(aiFeedsIDB);
    EXPECT_TRUE(module->historyRefreshPending());
    scheduler.advance(1);
    changed(aiFeedsIDB);
    scheduler.advance(1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(module->historyRefreshPending());
    EXPECT_EQ(module->history().first().id, aiFeedsIDB); // written last, now first

    // Gone from the screen: the pending refresh is cancelled and late builds are dropped.
    appendLine(aiFeedsIDA, u"Edit"_s, u"a.ts"_s, 2);
    changed(aiFeedsIDA);
    ASSERT_TRUE(module->historyRefreshPending());
    page->hide();
    EXPECT_FALSE(module->historyVisible());
    EXPECT_FALSE(module->historyRefreshPending());
    const QList<AgentHistoryEntry> kept = module->history();
    appendLine(aiFeedsIDA, u"Edit"_s, u"a.ts"_s, 3);
    setWritten(aiFeedsIDA, wall.addSecs(60));
    changed(aiFeedsIDA);
    module->setHistoryVisible(true); // a build is in flight ...
    module->setHistoryVisible(false); // ... when the page goes
    QCoreApplication::processEvents();
    EXPECT_EQ(module->history(), kept);

    // A session the timeline lost but the history keeps can still be opened.
    EXPECT_TRUE(module->session(aiFeedsIDA));
    EXPECT_FALSE(module->session(u"unknown"_s));
}

TEST_F(AIModuleFeedsTest, RestartCardIsPublishedAndWithdrawn)
{
    const QDateTime boot = wall.addSecs(-600);
    const double bootTime = double(boot.toSecsSinceEpoch());
    auto session = [](const QString &id, const QDateTime &at) {
        AgentTimeline::Session s;
        s.id = id;
        s.agent = u"Claude Code"_s;
        s.project = u"app"_s;
        s.steps = {{AgentTimeline::State::working, at}};
        return s;
    };
    // A: stopped by the boot (its transcript was written 5 minutes before it);
    // B: idle for two hours before the boot.
    AgentTimeline timeline;
    timeline.sessions = {session(aiFeedsIDA, boot.addSecs(-1500)), session(aiFeedsIDB, boot.addSecs(-7200))};
    AgentTimelineFile::save(data.path(), timeline, wall);
    appendLine(aiFeedsIDA, u"Read"_s, u"a.ts"_s, 1);
    setWritten(aiFeedsIDA, boot.addSecs(-300));
    startIndexed();

    // The index of the check, as the first pass hands it over.
    auto indexer = std::make_shared<UsageIndexer>(root(), home.path() + u"/codex-sessions"_s, data.path() + u"/check-index.json"_s);
    indexer->indexAll();
    auto check = [](double boot, bool newBoot, const QList<AgentTimeline::Session> &candidates) {
        RestartRule::Check c{boot, newBoot, candidates, {}};
        for (const AgentTimeline::Session &s : candidates)
            c.ids.insert(s.id);
        return c;
    };
    AIFeedsSignalCount published(module.get(), &AIModule::sessionStateChanged);
    const int remeasured = notch.contentChanges;
    module->collectRestartActivity(indexer, check(bootTime, true, timeline.sessions));
    QCoreApplication::processEvents();
    ASSERT_TRUE(module->restart());
    EXPECT_EQ(module->restart()->boot, boot);
    EXPECT_EQ(module->restart()->ids, QStringList{aiFeedsIDA});
    EXPECT_EQ(module->restart()->last, (QHash<QString, QDateTime>{{aiFeedsIDA, boot.addSecs(-300)}}));
    EXPECT_EQ(settings.value(Keys::aiRestartBoot), bootTime);
    EXPECT_EQ(settings.value(Keys::aiRestartSessions), QStringList{aiFeedsIDA});
    EXPECT_EQ(published.size(), 1);
    EXPECT_EQ(notch.contentChanges, remeasured + 1);

    // The card view, fed from the module.
    ASSERT_EQ(module->restartSessions().size(), 1);
    AgentRestartCard card(module->restartSessions(), module->restartViewState(), {});
    EXPECT_TRUE(card.headerText().startsWith(u"STOPPED BY RESTART · "_s));
    EXPECT_EQ(card.rows().size(), 1);
    EXPECT_EQ(module->restartViewState().restart->last.value(aiFeedsIDA), boot.addSecs(-300));

    // Relaunch within the boot: the stored ids are taken, the rule is not asked again;
    // only the ids still in the timeline have rows.
    settings.record(Keys::aiRestartSessions, QStringList{aiFeedsIDB, u"gone"_s});
    module->collectRestartActivity(indexer, check(bootTime, false, {timeline.sessions.at(1)}));
    QCoreApplication::processEvents();
    EXPECT_EQ(module->restart()->ids, (QStringList{aiFeedsIDB, u"gone"_s}));
    EXPECT_TRUE(module->restart()->last.isEmpty());
    ASSERT_EQ(module->restartSessions().size(), 1);
    EXPECT_EQ(module->restartSessions().first().id, aiFeedsIDB);

    // A new boot that stopped nothing withdraws the card and stores the empty list.
    const int before = published.size();
    module->collectRestartActivity(indexer, check(bootTime + 3600, true, {timeline.sessions.at(1)}));
    QCoreApplication::processEvents();
    EXPECT_FALSE(module->restart());
    EXPECT_EQ(settings.value(Keys::aiRestartBoot), bootTime + 3600);
    EXPECT_TRUE(settings.value(Keys::aiRestartSessions).isEmpty());
    EXPECT_EQ(published.size(), before + 1);

    // Stopped meanwhile: nothing stored or published.
    module->stop();
    module->publishRestartCard(check(bootTime, true, timeline.sessions), {{aiFeedsIDA, boot.addSecs(-300)}});
    EXPECT_FALSE(module->restart());
    EXPECT_EQ(settings.value(Keys::aiRestartBoot), bootTime + 3600);
}

} // namespace
} // namespace quendle

namespace quendle {
namespace {

TEST_F(AIModuleFeedsTest, RowClickOpensTheDetailPageOfItsSessionWithItsSteps)
{
    // The session is seen (after the 6 s launch settle) before its first step is stamped.
    NotchClock::setPinned(wall.addSecs(-70));
    appendLine(aiFeedsIDA, u"Read"_s, u"a.ts"_s, 1);
    startIndexed();
    appendLine(aiFeedsIDA, u"Edit"_s, u"b.ts"_s, 2);
    changed(aiFeedsIDA);
    ASSERT_EQ(module->timeline().sessions.size(), 1);

    // The panel watches steps while shown, so its rows carry the session's feed.
    std::unique_ptr<QWidget> view(module->makeView());
    view->resize(668, 500);
    view->show();
    settle();
    EXPECT_EQ(stepKinds(aiFeedsIDA), (QList<AgentStepKind>{AgentStepKind::read, AgentStepKind::edit}));
    const QList<AgentSessionRow *> rows = view->findChildren<AgentSessionRow *>();
    ASSERT_EQ(rows.size(), 1);
    click(rows[0]);
    EXPECT_EQ(notch.openedDetails, QStringList { u"ai.session ai.session."_s + aiFeedsIDA });
    EXPECT_EQ(module->selected(), aiFeedsIDA);

    // The page the route builds shows that session and its recent steps, newest first.
    std::unique_ptr<AISessionDetailView> page(makeAISessionDetailPage(*module, AIPanel::Host{}));
    page->show();
    settle();
    ASSERT_TRUE(page->model().session);
    EXPECT_EQ(page->model().session->id, aiFeedsIDA);
    const QStringList titles = aiFeedsRowTitles(page->rows());
    ASSERT_GE(titles.size(), 3);
    EXPECT_TRUE(titles[0].contains(u"b.ts"_s)) << titles.join(u" | "_s).toStdString();
    EXPECT_TRUE(titles[1].contains(u"a.ts"_s)) << titles.join(u" | "_s).toStdString();
    EXPECT_EQ(titles.last(), u"Started"_s);
    EXPECT_EQ(aiSessionDetailTitle(*module), u"Claude Code \u00B7 app"_s);
    EXPECT_EQ(aiSessionDetailHeight(*module), AISessionDetail::height(page->rows().size()));

    // It follows the module: a new line lands at the top without reopening the page.
    appendLine(aiFeedsIDA, u"Read"_s, u"c.ts"_s, 3);
    changed(aiFeedsIDA);
    settle();
    EXPECT_TRUE(aiFeedsRowTitles(page->rows()).value(0).contains(u"c.ts"_s));
    // The panel gone, the page alone keeps the feeds alive; with it gone they stop.
    view.reset();
    EXPECT_FALSE(module->steps().isEmpty());
    page.reset();
    EXPECT_TRUE(module->steps().isEmpty());
}

TEST_F(AIModuleFeedsTest, PanelAndDetailActionsRunOnTheModule)
{
    appendLine(aiFeedsIDA, u"Read"_s, u"a.ts"_s, 1, home.path());
    startIndexed();
    // Claude Code sessions stay out of the timeline: this one lives in the history only.
    settings.setValue(Keys::aiAgents, QStringList{u"codex"_s});
    QList<QStringList> launched;
    module->findExecutable = [](const QString &name) {
        return name == u"xterm"_s ? u"/usr/bin/xterm"_s : QString();
    };
    module->startTerminal = [&launched](const QString &program, const QStringList &arguments, const QString &) {
        launched << (QStringList{program} + arguments);
        return true;
    };
    QStringList copied;
    module->copyText = [&copied](const QString &text) { copied << text; };

    std::unique_ptr<QWidget> view(module->makeView());
    auto *panel = qobject_cast<AIPanel *>(view.get());
    ASSERT_NE(panel, nullptr);
    view->resize(668, 500);
    view->show();
    panel->choose(AIChip::history);
    settle();
    // The history chip shows what the module built.
    EXPECT_EQ(module->chip(), AIChip::history);
    EXPECT_TRUE(module->historyVisible());
    ASSERT_EQ(module->history().size(), 1);
    EXPECT_EQ(panel->panelInputs().history, module->history());
    auto *list = qobject_cast<AgentHistoryList *>(panel->contentView());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rows().size(), 1);
    AgentHistoryRow *row = list->rows()[0];
    EXPECT_EQ(row->entryID(), aiFeedsIDA);

    // The project's folder is not on this machine: the row's button copies the resume line instead.
    row->setHovered(true);
    DSButton *resume = button(row->findChildren<DSButton *>(), u"Copy command"_s);
    ASSERT_NE(resume, nullptr);
    resume->click();
    settle();
    EXPECT_TRUE(launched.isEmpty());
    ASSERT_EQ(copied.size(), 1);
    EXPECT_TRUE(copied[0].contains(aiFeedsIDA));

    // A click on the row opens its detail page; its transcript button runs on the module.
    // (The copied mark rebuilt the list: take the row again.)
    list = qobject_cast<AgentHistoryList *>(panel->contentView());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rows().size(), 1);
    click(list->rows()[0]);
    EXPECT_EQ(module->selected(), aiFeedsIDA);
    std::unique_ptr<AISessionDetailView> page(makeAISessionDetailPage(*module, AIPanel::Host{}));
    page->show();
    settle();
    ASSERT_TRUE(page->model().session); // rebuilt from the history
    // The copy from the history row shows on the page as the module's message.
    ASSERT_NE(page->messageLabel(), nullptr);
    EXPECT_EQ(page->messageLabel()->text(), u"Copied the resume command"_s);
    DSButton *transcript = button(page->buttons(), u"Show transcript"_s);
    ASSERT_NE(transcript, nullptr);
    transcript->click();
    settle();
    EXPECT_EQ(platform.fakeOpener().opened, QList<QUrl>{QUrl::fromLocalFile(root() + u"/-w-app"_s)});

    // The page's menu is the session rows' menu.
    emit page->contextMenuRequested(*page->model().session, QPoint(10, 10));
    QMenu *menu = page->findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction *a : menu->actions())
        if (!a->isSeparator())
            items << a->text();
    // (No resume command without the project's folder.)
    EXPECT_EQ(items, (QStringList{u"Open Terminal"_s, u"Show Details"_s, u"Show Transcript in Files"_s,
                                  u"Clear finished sessions"_s}));
    menu->close();
}

} // namespace
} // namespace quendle
