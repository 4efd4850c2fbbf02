#include "KeepAwakeModuleFixture.h"

#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "Wembrel/keepawake/AwakeRadarPage.h"
#include "Wembrel/keepawake/ClosedLidHelperPage.h"
#include "Wembrel/keepawake/ClosedLidSafetyCard.h"
#include "Wembrel/keepawake/KeepAwakePanel.h"
#include "Wembrel/keepawake/KeepAwakePanelParts.h"
#include "Wembrel/keepawake/KeepAwakePanelSnapshots.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quendle {
namespace {

using namespace Qt::Literals::StringLiterals;

// A process table of a few processes for the radar's Quit.
struct RadarQuitProcesses : WorkloadProcessSource {
    QHash<qint32, uint> owners;
    QHash<qint32, quint64> starts;
    QHash<qint32, QString> paths;
    qint32 ownPid() override { return 1; }
    uint currentUid() override { return 1000; }
    QList<qint32> pids() override { return owners.keys(); }
    std::optional<QString> name(qint32) override { return std::nullopt; }
    std::optional<uint> effectiveUid(qint32 pid) override
    {
        return owners.contains(pid) ? std::optional<uint>(owners[pid]) : std::nullopt;
    }
    std::optional<quint64> startMicros(qint32 pid) override
    {
        return starts.contains(pid) ? std::optional<quint64>(starts[pid]) : std::nullopt;
    }
    std::optional<QString> executablePath(qint32 pid) override
    {
        return paths.contains(pid) ? std::optional<QString>(paths[pid]) : std::nullopt;
    }
    std::optional<QStringList> arguments(qint32) override { return std::nullopt; }
    std::optional<QString> workingFolder(qint32) override { return std::nullopt; }
    std::optional<double> cpuTime(qint32) override { return std::nullopt; }
};

class KeepAwakeViewsTest : public KeepAwakeModuleTest {
protected:
    template <typename T>
    T *find(QWidget *root, const QString &name)
    {
        return root->findChild<T *>(name);
    }
    static std::optional<PanelFocusEntry> entry(QWidget *root, const QString &id)
    {
        for (const PanelFocusEntry &e : collectPanelFocusEntries(root))
            if (e.item.id == id)
                return e;
        return std::nullopt;
    }
    // Runs the deferred rebuilds and drops the content they replaced.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(KeepAwakeViewsTest, PanelStartsSessionsAndChoosesTheLid)
{
    KeepAwakeModule &m = started();
    KeepAwakePanel::Host host;
    host.settings = settings.get();
    KeepAwakePanel panel(m, host);
    panel.resize(560, 600);
    panel.show();
    settle();

    // Showing the panel reads the battery into the chip.
    EXPECT_EQ(find<KeepAwakeHeroChip>(&panel, u"keepAwake.power"_s)->chip().text, u"100% · charging"_s);
    EXPECT_EQ(find<KeepAwakeHeroChip>(&panel, u"keepAwake.lid"_s)->chip().text, u"Lid open"_s);
    EXPECT_EQ(find<DSLabel>(&panel, u"keepAwake.safetyText"_s)->text(),
              u"Safety on: stops at 15% battery or if it gets critically hot"_s);

    // The guardrails' floor reaches the panel through its observer.
    GuardrailPolicy policy = settings->value(Keys::keepAwakeGuardrails);
    policy.batteryFloor = 3;
    settings->setValue(Keys::keepAwakeGuardrails, policy);
    settle();
    EXPECT_EQ(find<DSLabel>(&panel, u"keepAwake.safetyText"_s)->text(),
              u"Safety on: stops at 5% battery or if it gets critically hot"_s);

    const auto preset = entry(&panel, u"keepAwake.now.1"_s);
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->item.slot, (HomeCanvas::Slot{1, 40, 6, 1}));
    EXPECT_EQ(preset->label, u"Keep awake 1 hour"_s);
    find<DSButton>(&panel, u"keepAwake.now.until"_s)->click();
    ASSERT_TRUE(m.session());
    EXPECT_EQ(m.session()->mode, KeepAwakeMode::indefinite());
    settle();

    // A running session shows as a holder whose Stop ends it.
    const QList<KeepAwakeHolder> holders = KeepAwakePanel::holderRows(m);
    ASSERT_FALSE(holders.isEmpty());
    const auto stop = entry(&panel, u"keepAwake.stop."_s + holders.first().id);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->item.slot.row, 31);
    stop->activate();
    EXPECT_FALSE(m.session());
    settle();

    // Choosing the lid stores it, also when it is the selected one.
    const auto stay = entry(&panel, u"keepAwake.choice.stayAwake"_s);
    ASSERT_TRUE(stay);
    EXPECT_EQ(stay->item.slot, (HomeCanvas::Slot{4, 10, 2, 1}));
    stay->activate();
    EXPECT_EQ(m.choice(), LidChoice::stayAwake);
    EXPECT_EQ(settings->value(Keys::keepAwakeLidChoice), LidChoice::stayAwake);
}

TEST_F(KeepAwakeViewsTest, PanelHeroShowsStatusActionAndStepAwayOnlyWhenOffered)
{
    KeepAwakeModule &m = started();
    KeepAwakePreviewState state;
    const KeepAwakeReason reason{KeepAwakeReason::Workload{WorkloadKind::agent, u"claude"_s}};
    state.autoState.value = KeepAwakeRuleState::Awake{reason};
    state.ruleSince = start.addSecs(-600);
    state.helper = HelperState::ready;
    state.showIn(m);
    bool offered = false;
    KeepAwakePanel::Host host;
    host.stepAwayAvailable = [&offered] { return offered; };
    KeepAwakePanel panel(m, host);
    panel.resize(560, 600);
    panel.show();
    settle();
    EXPECT_TRUE(find<QWidget>(&panel, u"keepAwake.elapsed"_s));
    EXPECT_FALSE(find<DSButton>(&panel, StepAway::sheetDetailID));
    offered = true;
    panel.rebuild();
    settle();
    EXPECT_TRUE(find<DSButton>(&panel, StepAway::sheetDetailID));

    // A sleep note offers OK, which clears it.
    KeepAwakePreviewState note;
    note.sleepNote = u"Your computer slept with the lid closed."_s;
    note.helper = HelperState::ready;
    note.showIn(m);
    settle();
    auto *ok = find<DSButton>(&panel, u"keepAwake.sleepNote"_s);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->title(), u"OK"_s);
    ok->click();
    EXPECT_FALSE(m.sleepNote());
}

TEST_F(KeepAwakeViewsTest, RadarQuitArmsThenSignalsOnlyTheSameOwnProcess)
{
    KeepAwakeModule &m = started();
    KeepAwakePreviewState state;
    state.radar = {{501, u"Player"_s, u"Playing"_s, u"Screen on"_s, AwakeRadar::Effect::display, false, true},
                   {502, u"Viewer"_s, u"Showing"_s, u"No sleep"_s, AwakeRadar::Effect::stopsSleep, false, true}};
    state.showIn(m);
    auto processes = std::make_shared<RadarQuitProcesses>();
    for (qint32 pid : {501, 502}) {
        processes->owners[pid] = 1000;
        processes->starts[pid] = 77;
        processes->paths[pid] = u"/opt/player/player"_s;
    }
    QList<std::pair<qint32, int>> signalled;
    AwakeRadarQuit quitter(processes, [&signalled](qint32 pid, int sig) {
        signalled.append({pid, sig});
        return 0;
    });
    // Not shown: showing starts the module's radar refresh, which would replace these rows.
    AwakeRadarPage page(m, nullptr, quitter);
    page.resize(560, 600);
    settle();
    const auto first = entry(&page, u"keepAwake.quit.501"_s);
    const auto second = entry(&page, u"keepAwake.quit.502"_s);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->item.slot.row, 20);
    EXPECT_EQ(second->item.slot.row, 21);

    page.quitPressed(state.radar[0]);
    settle();
    EXPECT_EQ(page.armed(), 501);
    EXPECT_EQ(find<DSButton>(&page, u"keepAwake.quit.501"_s)->title(), u"Quit?"_s);
    page.quitPressed(state.radar[1]);
    settle();
    EXPECT_EQ(page.armed(), 502);
    EXPECT_EQ(find<DSButton>(&page, u"keepAwake.quit.501"_s)->title(), u"Quit…"_s);
    page.quitPressed(state.radar[1]);
    EXPECT_FALSE(page.armed());
    ASSERT_EQ(signalled.size(), 1);
    EXPECT_EQ(signalled[0], (std::pair<qint32, int>{502, SIGTERM}));

    // The pid now names a process started later: nothing is sent.
    page.quitPressed(state.radar[0]);
    processes->starts[501] = 99;
    page.quitPressed(state.radar[0]);
    EXPECT_EQ(signalled.size(), 1);
    // Another user's process is never asked.
    processes->starts[501] = 77;
    processes->owners[501] = 0;
    page.quitPressed(state.radar[0]);
    page.quitPressed(state.radar[0]);
    EXPECT_EQ(signalled.size(), 1);
    // A system path is not quit either.
    processes->owners[501] = 1000;
    processes->paths[501] = u"/usr/bin/player"_s;
    page.quitPressed(state.radar[0]);
    page.quitPressed(state.radar[0]);
    EXPECT_EQ(signalled.size(), 1);
}

TEST_F(KeepAwakeViewsTest, RadarShowsEmptyLinesAndTheStaleSleepRow)
{
    KeepAwakeModule &m = started();
    AwakeRadarPage page(m, nullptr);
    page.resize(560, 600);
    page.show();
    settle();
    QStringList empties;
    for (DSLabel *label : page.findChildren<DSLabel *>(u"keepAwake.empty"_s))
        empties.append(label->text());
    EXPECT_EQ(empties, (QStringList{u"Nothing — Quendle lets your computer sleep normally."_s,
                                    u"No other app is keeping your computer awake."_s}));

    KeepAwakePreviewState state;
    state.staleSleepDisabled = true;
    state.helper = HelperState::notInstalled;
    state.showIn(m);
    settle();
    EXPECT_TRUE(find<QWidget>(&page, u"keepAwake.radar.-1"_s));
    EXPECT_FALSE(find<DSButton>(&page, u"keepAwake.turnOnSleep"_s));
    EXPECT_FALSE(find<DSButton>(&page, u"keepAwake.quit.-1"_s));
    state.helper = HelperState::ready;
    state.showIn(m);
    settle();
    EXPECT_TRUE(find<DSButton>(&page, u"keepAwake.turnOnSleep"_s));
}

TEST_F(KeepAwakeViewsTest, HelperPageFollowsTheHelperAndRemoves)
{
    KeepAwakeModule &m = started();
    KeepAwakePreviewState state;
    state.helper = HelperState::installing;
    state.showIn(m);
    ClosedLidHelperPage page(m, settings.get(), nullptr);
    page.resize(560, 400);
    page.show();
    settle();
    ASSERT_TRUE(page.allowButton());
    EXPECT_EQ(page.allowButton()->title(), u"Waiting for your password…"_s);
    EXPECT_FALSE(page.allowButton()->isEnabled());
    EXPECT_EQ(page.height(), 364);

    helperReady();
    settle();
    EXPECT_FALSE(page.allowButton());
    ASSERT_TRUE(page.removeButton());
    EXPECT_FALSE(page.restoreButton());
    EXPECT_EQ(page.height(), 332);
    EXPECT_EQ(find<DSLabel>(&page, u"keepAwake.helperStatus"_s)->text(),
              u"Keeps running with the lid closed, no password."_s);
    EXPECT_TRUE(page.removeButton()->toolTip().endsWith(ClosedLidHelperPageLook::manualRemovalCommand()));

    // The keyboard starts the same removal as a click: one administrator prompt.
    const auto remove = entry(&page, u"keepAwake.removeHelper"_s);
    ASSERT_TRUE(remove);
    const qsizetype before = adminCommands.size();
    remove->activate();
    EXPECT_EQ(m.helper(), HelperState::installing);
    ASSERT_EQ(helper().nextName(), u"release"_s);
    helper().answer(std::nullopt);
    EXPECT_EQ(adminCommands.size(), before + 1);

    ClosedLidHelperPage::copyManualRemovalCommand();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ClosedLidHelperPageLook::manualRemovalCommand());
}

TEST_F(KeepAwakeViewsTest, HelperPageHoldsTheWholeSafetyCard)
{
    KeepAwakeModule &m = started();
    const ClosedLidHelperPage::SafetyCard safetyCard = [&m](SettingsStore &store, QWidget *parent) -> QWidget * {
        return new ClosedLidSafetyCard(store, &m, nullptr, parent);
    };
    KeepAwakePreviewState state;
    state.helper = HelperState::notInstalled;
    state.showIn(m);
    ClosedLidHelperPage page(m, settings.get(), nullptr, safetyCard);
    page.resize(560, 400);
    page.show();
    settle();
    for (bool ready : { false, true }) {
        SCOPED_TRACE(ready ? "ready" : "approval");
        if (ready) {
            helperReady();
            settle();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        auto *card = page.findChild<ClosedLidSafetyCard *>();
        ASSERT_TRUE(card);
        // Whole, with its last row and lower edge inside the page's framed content.
        const QWidget *content = card->parentWidget();
        EXPECT_EQ(content->height(), page.height() - 24);
        EXPECT_GE(card->height(), card->sizeHint().height());
        EXPECT_LE(card->geometry().bottom() + 1, content->height());
    }
}

TEST(KeepAwakeViewSnapshots, RenderThePanelRadarAndHelperStates)
{
    registerKeepAwakePanelSnapshots();
    const QString dir = QStringLiteral(QUENDLE_SNAPSHOT_DIR);
    QDir().mkpath(dir);
    EXPECT_EQ(SnapshotCatalogue::writeAll(dir, QStringLiteral("keepawake/")), 8);
}

} // namespace
} // namespace quendle
