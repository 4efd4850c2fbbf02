#include "WembrelCore/keepawake/AwakeRadarLook.h"
#include "WembrelCore/keepawake/KeepAwakePanelLook.h"

#include <gtest/gtest.h>

namespace quendle {
namespace {

using namespace Qt::Literals::StringLiterals;
namespace P = KeepAwakePanelLook;

TEST(KeepAwakePanelLook, BudgetsNeverGoNegative)
{
    EXPECT_EQ(P::budget(520, 32), 520 - 104);
    EXPECT_EQ(P::budget(100, 32), 0);
    EXPECT_EQ(AwakeRadarLook::budget(520, 32), 520 - 64);
    EXPECT_EQ(AwakeRadarLook::budget(50, 32), 0);
}

TEST(KeepAwakePanelLook, PowerChipFollowsBatteryChargingAndFloor)
{
    struct Case {
        std::optional<int> battery;
        bool charging;
        bool hasBattery;
        qint64 floor;
        P::Chip want;
    };
    const QList<Case> cases{
        {std::nullopt, false, false, 15, {u"powerplug"_s, u"Power adapter"_s, KeepAwakeTint::primary}},
        {80, false, false, 15, {u"powerplug"_s, u"Power adapter"_s, KeepAwakeTint::primary}},
        {std::nullopt, false, true, 15, {u"powerplug"_s, u"Power adapter"_s, KeepAwakeTint::primary}},
        {42, true, true, 15, {u"battery.100.bolt"_s, u"42% · charging"_s, KeepAwakeTint::ok}},
        // A floor under 5 counts as 5.
        {5, false, true, 3, {u"battery.75"_s, u"5%"_s, KeepAwakeTint::warn}},
        {6, false, true, 3, {u"battery.75"_s, u"6%"_s, KeepAwakeTint::primary}},
        {20, false, true, 20, {u"battery.75"_s, u"20%"_s, KeepAwakeTint::warn}},
        {21, false, true, 20, {u"battery.75"_s, u"21%"_s, KeepAwakeTint::primary}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(P::powerChip(c.battery, c.charging, c.hasBattery, c.floor), c.want) << c.want.text.toStdString();
    EXPECT_EQ(P::safetyText(3), u"Safety on: stops at 5% battery or if it gets critically hot"_s);
    EXPECT_EQ(P::safetyText(20), u"Safety on: stops at 20% battery or if it gets critically hot"_s);
}

TEST(KeepAwakePanelLook, TemperatureRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(P::temperatureChip(36.5)->text, u"37 °C"_s);
    EXPECT_EQ(P::temperatureChip(36.4)->text, u"36 °C"_s);
    EXPECT_EQ(P::temperatureChip(-0.5)->text, u"-1 °C"_s);
    EXPECT_FALSE(P::temperatureChip(std::nullopt));
    EXPECT_FALSE(P::temperatureChip(std::nan("")));
    EXPECT_EQ(P::lidChip(true).text, u"Lid closed"_s);
    EXPECT_EQ(P::lidChip(false).text, u"Lid open"_s);
}

TEST(KeepAwakePanelLook, LinkTextsAndHelperCard)
{
    EXPECT_EQ(P::radarLinkText(0), u"Awake Radar"_s);
    EXPECT_EQ(P::radarLinkText(3), u"+3 · Awake Radar"_s);
    EXPECT_EQ(P::helperCardText(HelperState::needsRepair),
              u"The installed lid helper failed its safety check — repair it."_s);
    EXPECT_EQ(P::helperCardText(HelperState::notInstalled),
              u"To keep running with the lid closed, allow the helper once."_s);
    const auto options = P::lidOptions();
    ASSERT_EQ(options.size(), 3);
    EXPECT_EQ(options[1].focusID, u"keepAwake.choice.sleepWhenDone"_s);
    EXPECT_EQ(options[2].focusLabel, u"When I close the lid: Stay awake"_s);
}

TEST(KeepAwakePanelLook, ModeFollowsTone)
{
    using M = KeepAwakeMetrics::Mode;
    EXPECT_EQ(P::mode(KeepAwakeTone::idle, 3, 2), M{M::Idle{}});
    EXPECT_EQ(P::mode(KeepAwakeTone::stopped, 3, 2), M{M::Stopped{}});
    EXPECT_EQ(P::mode(KeepAwakeTone::recap, 3, 2), M{M::Recap{3}});
    EXPECT_EQ(P::mode(KeepAwakeTone::winding, 3, 2), M{M::Holding{2}});
}

TEST(KeepAwakePanelLook, FlowStepsAndSpokenLabel)
{
    const auto idle = P::flowSteps(-1, {});
    for (const auto &step : idle)
        EXPECT_FALSE(step.active || step.done);
    EXPECT_EQ(P::flowSpokenLabel(-1), u"Nothing running"_s);

    // The active look wins over done.
    const auto steps = P::flowSteps(2, {0, 1, 2});
    EXPECT_TRUE(steps[0].done && steps[1].done);
    EXPECT_TRUE(steps[2].active);
    EXPECT_FALSE(steps[2].done);
    EXPECT_FALSE(steps[3].active || steps[3].done);
    EXPECT_TRUE(P::connectorTinted(1, 2));
    EXPECT_FALSE(P::connectorTinted(2, 2));
    EXPECT_EQ(P::flowSpokenLabel(2), u"Step 3 of 4: Keeps running"_s);
}

TEST(KeepAwakePanelLook, HeroActionByStatus)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    KeepAwakeStatus status;
    EXPECT_EQ(P::heroAction(status, now).kind, P::HeroAction::Kind::none);
    status.since = now.addSecs(-(2 * 3600 + 5 * 60));
    const auto elapsed = P::heroAction(status, now);
    EXPECT_EQ(elapsed.kind, P::HeroAction::Kind::elapsed);
    EXPECT_EQ(elapsed.title, u"2h 5m"_s);
    EXPECT_EQ(elapsed.focusLabel, u"For 2h 5m"_s);
    status.action = KeepAwakeStatus::Action::dismissNote;
    const auto ok = P::heroAction(status, now);
    EXPECT_EQ(ok.title, u"OK"_s);
    EXPECT_FALSE(ok.primary);
    EXPECT_EQ(ok.focusID, u"keepAwake.sleepNote"_s);
    status.action = KeepAwakeStatus::Action::allowHelper;
    EXPECT_EQ(P::heroAction(status, now).focusID, u"keepAwake.allowHelperHero"_s);
}

TEST(AwakeRadarLook, RowsSymbolsTintsAndEyebrow)
{
    AwakeRadar::Row stale = AwakeRadar::sleepDisabledRow();
    AwakeRadar::Row system{10, u"powerd"_s, {}, {}, AwakeRadar::Effect::stopsSleep, true, false};
    AwakeRadar::Row app{11, u"Player"_s, {}, {}, AwakeRadar::Effect::display, false, true};
    AwakeRadar::Row tool{12, u"rsync"_s, {}, {}, AwakeRadar::Effect::stopsSleep, false, false};
    EXPECT_EQ(AwakeRadarLook::rowSymbol(stale), u"moon.zzz"_s);
    EXPECT_EQ(AwakeRadarLook::rowSymbol(system), u"gearshape"_s);
    EXPECT_EQ(AwakeRadarLook::rowSymbol(app), u"app"_s);
    EXPECT_EQ(AwakeRadarLook::rowSymbol(tool), u"terminal"_s);
    EXPECT_EQ(AwakeRadarLook::rowTint(stale), KeepAwakeTint::error);
    EXPECT_EQ(AwakeRadarLook::rowTint(system), KeepAwakeTint::secondary);
    EXPECT_EQ(AwakeRadarLook::rowTint(app), KeepAwakeTint::caution);
    EXPECT_EQ(AwakeRadarLook::rowTint(tool), KeepAwakeTint::warn);
    EXPECT_TRUE(AwakeRadarLook::offersTurnOn(stale, true));
    EXPECT_FALSE(AwakeRadarLook::offersTurnOn(stale, false));
    EXPECT_FALSE(AwakeRadarLook::offersTurnOn(app, true));
    EXPECT_EQ(AwakeRadarLook::othersEyebrow(0), u"Other apps"_s);
    EXPECT_EQ(AwakeRadarLook::othersEyebrow(2), u"Other apps · +2 more"_s);
}

TEST(AwakeRadarLook, QuitNeedsTwoPressesOnTheSameRow)
{
    using Q = AwakeRadarLook::QuitPress;
    EXPECT_EQ(AwakeRadarLook::press(std::nullopt, 7), (Q{7, false}));
    // Pressing another row moves the arm there.
    EXPECT_EQ(AwakeRadarLook::press(7, 8), (Q{8, false}));
    EXPECT_EQ(AwakeRadarLook::press(8, 8), (Q{std::nullopt, true}));
}

ClosedLidHelperPageLook::Facts helperPageFacts(HelperState helper, std::optional<QString> message = std::nullopt,
                                               bool lease = false, bool stale = false, bool ours = false)
{
    ClosedLidHelperPageLook::Facts f;
    f.helper = helper;
    f.lastMessage = std::move(message);
    f.leaseHeld = lease;
    f.staleSleepDisabled = stale;
    f.staleIsOurs = ours;
    return f;
}

TEST(ClosedLidHelperPageLook, CardsTitlesAndLines)
{
    using F = ClosedLidHelperPageLook::Facts;
    const auto look = ClosedLidHelperPageLook::look;
    const auto installing = look(helperPageFacts(HelperState::installing));
    EXPECT_TRUE(installing.approval);
    EXPECT_EQ(installing.height, 364);
    EXPECT_EQ(installing.allowTitle, u"Waiting for your password…"_s);
    EXPECT_FALSE(installing.allowEnabled);
    EXPECT_EQ(installing.caption, u"The system asks for your password one time"_s);
    for (HelperState s : {HelperState::unknown, HelperState::notInstalled, HelperState::unreachable})
        EXPECT_EQ(look(helperPageFacts(s)).allowTitle, u"Allow Once…"_s);
    EXPECT_EQ(look(helperPageFacts(HelperState::needsUpdate)).allowTitle, u"Update Helper…"_s);
    EXPECT_EQ(look(helperPageFacts(HelperState::needsRepair)).allowTitle, u"Repair Helper…"_s);

    struct Case {
        F f;
        QString line;
        bool restore;
    };
    const auto ready = HelperState::ready;
    const QList<Case> cases{
        {helperPageFacts(ready), u"Keeps running with the lid closed, no password."_s, false},
        {helperPageFacts(ready, std::nullopt, true), u"Holding sleep off right now — it turns back on by itself."_s, false},
        {helperPageFacts(ready, std::nullopt, false, true, false), u"Sleep is turned off on this computer (SleepDisabled is on)."_s, false},
        {helperPageFacts(ready, std::nullopt, false, true, true), u"Sleep is still off after Quendle's last hold."_s, true},
        // A message wins over every other line.
        {helperPageFacts(ready, u"Helper removed."_s, true, true, true), u"Helper removed."_s, true},
    };
    for (const Case &c : cases) {
        const auto l = look(c.f);
        EXPECT_FALSE(l.approval);
        EXPECT_EQ(l.height, 332);
        EXPECT_EQ(l.statusLine, c.line);
        EXPECT_EQ(l.restoreShown, c.restore);
    }
    EXPECT_EQ(look(helperPageFacts(HelperState::notInstalled, u"Move Quendle first."_s)).caption, u"Move Quendle first."_s);
    EXPECT_TRUE(ClosedLidHelperPageLook::removeHelp().endsWith(ClosedLidHelperPageLook::manualRemovalCommand()));
    EXPECT_TRUE(ClosedLidHelperPageLook::manualRemovalCommand().contains(
        u"/usr/local/libexec/quendle/com.quendle.closedlid-helper"_s));
}

} // namespace
} // namespace quendle
