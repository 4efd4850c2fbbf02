#include "FakePlatform.h"
#include "Wembrel/app/AppEnvironment.h"
#include "Wembrel/app/EventDelivery.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/app/ModuleContext.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/pet/PetKeys.h"
#include "WembrelCore/pet/PetRouteKeys.h"
#include "WembrelCore/timers/TimerKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "WembrelCore/timers/HydrationSchedule.h"
#include "WembrelCore/timers/TimerKeys.h"

#include "FakeFeatureServices.h"
#include "FakeNotchAccess.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

// Scripted policy and recorded neighbours.
class FakeEventServices : public EventServices {
public:
    EventDecision next = EventDecision::show(EventStyle::card, 6);
    bool movie = false;
    QStringList log;

    EventDecision decide(const AppEvent &event, std::optional<double>, SettingsStore &) override
    {
        log << "decide:" + event.coalesceKey;
        return next;
    }
    bool movieActive() override { return movie; }
    int didCoalesce(const AppEvent &, double) override { return next.count; }
    void appendHistory(const QString &kind, const QString &, const QString &title, const QString &text,
                       const QDateTime &) override
    {
        log << "history:" + kind + ":" + title + ":" + text;
    }
    void playSound(const QString &kind, bool) override { log << "sound:" + kind; }
    void notify(const QString &title, const QString &body, bool sound) override
    {
        log << "notify:" + title + ":" + body + (sound ? ":sound" : "");
    }
};

class EventDeliveryTest : public ::testing::Test {
protected:
    EventRequest request(const QString &kind = "ai.finished")
    {
        EventRequest r;
        r.kind = kind;
        r.moduleID = kind.section('.', 0, 0);
        r.left = EarContent::symbolText("checkmark", "Done");
        r.right = EarContent::text("shop");
        r.title = "Build finished";
        r.body = "All green";
        return r;
    }
    bool deliver(const EventRequest &r, const EventButtons &b = {})
    {
        return EventDelivery::deliver(r, b, context, services, now);
    }
    // The pet, Step away's record and the phone are the outlets features offer.
    static void offerOutlets(ModuleContext &context, FakeEventOutlets &outlets)
    {
        context.services().publish<PetOutlet>(&outlets);
        context.services().publish<AwayOutlet>(&outlets);
        context.services().publish<PhoneOutlet>(&outlets);
    }
    void SetUp() override { offerOutlets(context, outlets); }
    QStringList logged(const QString &prefix) const
    {
        QStringList out;
        for (const QString &line : services.log + outlets.log)
            if (line.startsWith(prefix))
                out << line;
        return out;
    }

    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    FakeNotchAccess notch;
    FakePlatform platform;
    ModuleContext context{settings, platform, &notch};
    FakeEventServices services;
    FakeEventOutlets outlets;
    QDateTime now = QDateTime::fromString("2026-03-01T10:00:00Z", Qt::ISODate);
};

} // namespace

TEST_F(EventDeliveryTest, ShownCardRecordsHistoryPlaysAndNotifiesAsTheKindAsks)
{
    settings.setValue(Keys::alertNotify("ai.finished"), true);
    settings.setValue(Keys::alertSound("ai.finished"), false);
    EventButtons buttons;
    buttons.extras.cardID = "ai.card";
    EXPECT_TRUE(deliver(request(), buttons));

    ASSERT_EQ(notch.cards.size(), 1);
    EXPECT_EQ(notch.cards.at(0).id, "ai.card");
    // The agent's card: the body is its headline.
    EXPECT_EQ(notch.cards.at(0).content.eyebrow, "Your agent finished");
    EXPECT_EQ(notch.cards.at(0).content.headline, "All green");
    EXPECT_EQ(services.log, (QStringList{"decide:Build finished|All green", "history:ai.finished:Build finished:All green",
                                         "sound:ai.finished", "notify:Build finished:All green"}));
    // The card's default button is the plan's primary action.
    ASSERT_TRUE(notch.primaryRun);
}

TEST_F(EventDeliveryTest, TheCardsOpenButtonGoesThroughThePlatformOpener)
{
    EventRequest r = request("devServers.up");
    r.url = QUrl("http://localhost:3000/run/1");
    ASSERT_TRUE(deliver(r));
    ASSERT_TRUE(notch.primaryRun);
    notch.primaryRun();
    EXPECT_EQ(platform.fakeOpener().opened, QList<QUrl>{QUrl("http://localhost:3000/run/1")});

    // A page elsewhere is not the card's to open: the button opens the module.
    notch.cards.clear();
    r.url = QUrl("https://example.com/run/1");
    ASSERT_TRUE(deliver(r));
    notch.primaryRun();
    EXPECT_EQ(platform.fakeOpener().opened.size(), 1);
    EXPECT_EQ(notch.opened, QStringList{"devServers"});
}

TEST_F(EventDeliveryTest, RepeatsBumpTheCardOrPostACountedEar)
{
    services.next = EventDecision::coalesce(3);
    services.didShow({}, EventStyle::card, 6);
    EXPECT_FALSE(deliver(request()));
    EXPECT_EQ(notch.bumps, QList<int>{3});
    EXPECT_TRUE(notch.posted.isEmpty());

    services.didShow({}, EventStyle::ear, 6);
    EventRequest r = request();
    r.key = "k";
    EXPECT_FALSE(deliver(r));
    ASSERT_EQ(notch.posted.size(), 1);
    EXPECT_EQ(notch.posted.at(0).id, "ai.finished.k");
    EXPECT_EQ(notch.posted.at(0).right, EarContent::text(QString::fromUtf8("\u00D73")));
    EXPECT_EQ(notch.posted.at(0).left, r.left);
    // A repeat is never written to the away timeline.
    EXPECT_TRUE(logged("away:").isEmpty());
}

TEST_F(EventDeliveryTest, MovieModeKeepsOnlyTimeSensitiveKindsAsEars)
{
    services.movie = true;
    EXPECT_FALSE(deliver(request()));
    EXPECT_TRUE(notch.cards.isEmpty());
    EXPECT_EQ(logged("history:").size(), 1) << "history is kept";
    EXPECT_TRUE(logged("sound:").isEmpty());

    settings.setValue(Keys::eventTimeSensitive("ai.finished"), true);
    EXPECT_TRUE(deliver(request()));
    EXPECT_TRUE(notch.cards.isEmpty());
    ASSERT_EQ(notch.posted.size(), 1);
}

TEST_F(EventDeliveryTest, MuteAllKeepsHistoryAndAwayButNothingElse)
{
    settings.setValue(Keys::muteAll, true);
    settings.setValue(Keys::alertNotify("ai.finished"), true);
    settings.setValue(Keys::alertPhone("ai.finished"), true);
    outlets.isAway = true;
    outlets.forwardAllowed = true;
    EXPECT_FALSE(deliver(request()));
    EXPECT_EQ(logged("history:").size(), 1);
    EXPECT_EQ(logged("away:"), QStringList{"away:Build finished:All green"});
    EXPECT_EQ(logged("forward:"), QStringList{"forward:Build finished:All green:7"});
    EXPECT_TRUE(logged("notify:").isEmpty());
    EXPECT_TRUE(logged("phone:").isEmpty());
    EXPECT_TRUE(notch.cards.isEmpty());
}

TEST_F(EventDeliveryTest, PrivateContentLeavesOnlyAGenericTitle)
{
    settings.setValue(Keys::alertNotify("ai.finished"), true);
    settings.setValue(Keys::alertPhone("ai.finished"), true);
    settings.setValue(Keys::alertSound("ai.finished"), false);
    EventRequest r = request();
    r.privateContent = true;
    EXPECT_TRUE(deliver(r));
    EXPECT_EQ(logged("phone:"), QStringList{"phone:" + EventPlanner::privateTitle + ":"});
    // The notification stays on this machine and keeps the real texts.
    EXPECT_EQ(logged("notify:"), QStringList{"notify:Build finished:All green"});

    // Forwarded while away: no second, ordinary phone copy.
    services.log.clear();
    outlets.log.clear();
    outlets.isAway = true;
    outlets.forwardAllowed = true;
    EXPECT_TRUE(deliver(r));
    EXPECT_EQ(logged("forward:"), QStringList{"forward:" + EventPlanner::privateTitle + "::7"});
    EXPECT_TRUE(logged("phone:").isEmpty());
}

TEST_F(EventDeliveryTest, WithoutTitleNothingLeavesAndHistoryTakesTheEarText)
{
    settings.setValue(Keys::alertNotify("ai.finished"), true);
    outlets.isAway = true;
    EventRequest r = request();
    r.title.reset();
    EXPECT_TRUE(deliver(r));
    EXPECT_EQ(logged("history:"), QStringList{"history:ai.finished:Done:All green"});
    EXPECT_TRUE(logged("away:").isEmpty());
    EXPECT_TRUE(logged("notify:").isEmpty());
}

TEST_F(EventDeliveryTest, EarsSwitchOffKeepsShownEventsOutOfTheNotchOnly)
{
    settings.setValue(Keys::alertInEars("ai.finished"), false);
    settings.setValue(Keys::alertNotify("ai.finished"), true);
    EXPECT_FALSE(deliver(request()));
    EXPECT_TRUE(notch.cards.isEmpty());
    EXPECT_EQ(logged("notify:").size(), 1);
}

TEST_F(EventDeliveryTest, RefusedCardOrMissingNotchReportsNotShown)
{
    notch.refuseCards = true;
    EXPECT_FALSE(deliver(request()));
    EXPECT_TRUE(logged("sound:").isEmpty());
    ModuleContext orphan(settings, platform, nullptr);
    EXPECT_FALSE(EventDelivery::deliver(request(), {}, orphan, services, now));
}

// With no feature offering the pet, Step away or the phone, the plan's parts
// for them do nothing and the notch still takes the event.
TEST_F(EventDeliveryTest, WithoutOutletsOnlyTheNotchAndTheAppsOwnNeighboursAct)
{
    ModuleContext bare(settings, platform, &notch);
    settings.setValue(Keys::alertPhone("ai.finished"), true);
    settings.setValue(Keys::petEnabled, true);
    outlets.isAway = outlets.forwardAllowed = outlets.pet = true; // offered to the other context only
    EXPECT_TRUE(EventDelivery::deliver(request(), {}, bare, services, now));
    EXPECT_EQ(notch.cards.size(), 1);
    EXPECT_EQ(logged("history:").size(), 1);
    EXPECT_TRUE(outlets.log.isEmpty());
    EXPECT_TRUE(outlets.petMessages.isEmpty());
}

TEST_F(EventDeliveryTest, PetTakesShownEventsByDefaultWhenPresent)
{
    outlets.pet = true;
    EventRequest r = request("timers.done");
    r.moduleID = "timers";
    EXPECT_TRUE(deliver(r));
    ASSERT_EQ(outlets.petMessages.size(), 1);
    EXPECT_TRUE(notch.cards.isEmpty()) << "pet alone by default";
    EXPECT_FALSE(outlets.petMessages.at(0).gestureOnly);
    EXPECT_TRUE(logged("sound:").isEmpty());

    // Both: the card shows too and the pet only gestures.
    settings.setValue(Keys::petRoute("timers.done"), PetRoute::both);
    EXPECT_TRUE(deliver(r));
    EXPECT_EQ(notch.cards.size(), 1);
    EXPECT_TRUE(outlets.petMessages.at(1).gestureOnly);
}

// A stored interval under the schedule's minimum counts as that minimum:
// 0:00 to 24:00 every 10 minutes is 144 glasses, not a capped 1,000. The
// reminder's owner works the glass out; delivery hands it to the pet as it is.
TEST_F(EventDeliveryTest, HydrationGlassesOfAStoredTooShortIntervalFollowTheSchedulesClamp)
{
    outlets.pet = true;
    // Written as an older version or a hand edit would leave it, past the store.
    MemoryUserDefaults stored;
    stored.setData(Keys::hydrationSchedule.storageKey(), R"({"intervalMinutes":1,"startHour":0,"endHour":24})");
    SettingsStore storedSettings(stored);
    ModuleContext storedContext(storedSettings, platform, &notch);
    offerOutlets(storedContext, outlets);
    EventRequest r = request("timers.hydrate");
    r.moduleID = "timers";
    EventButtons buttons;
    buttons.extras.glass = hydrationGlass(0, storedSettings.value(Keys::hydrationSchedule));
    EXPECT_TRUE(EventDelivery::deliver(r, buttons, storedContext, services, now));
    ASSERT_EQ(outlets.petMessages.size(), 1);
    EXPECT_EQ(outlets.petMessages.at(0).glass, std::make_pair(1, 144));
}

TEST(EventDeliveryRulesTest, HydrationGlassNeverDividesByZero)
{
    EXPECT_EQ(hydrationGlass(2, 60, 9, 21), std::make_pair(3, 12));
    EXPECT_EQ(hydrationGlass(0, 0, 9, 21), std::make_pair(1, 1));
    EXPECT_EQ(hydrationGlass(0, -5, 9, 21), std::make_pair(1, 1));
    EXPECT_EQ(hydrationGlass(0, 600, 9, 10), std::make_pair(1, 1));
    EXPECT_EQ(hydrationGlass(0, 1, 0, 24), std::make_pair(1, 1440));
}

TEST(EventDeliveryRulesTest, AppButtonsOfFinishedCommands)
{
    FakeDesktopOpener opener;
    const CardAction action = CardAction::forApp(std::nullopt, opener);
    EXPECT_EQ(action.title, "Open Terminal");
    EXPECT_EQ(action.symbol, "terminal");
    action.run();
    EXPECT_EQ(opener.terminals, 1);
    EXPECT_EQ(CardAction::symbolFor("com.apple.dt.Xcode"), "hammer");
    EXPECT_EQ(CardAction::symbolFor("org.alacritty"), "terminal") << "seventh of the preference";
    EXPECT_EQ(CardAction::symbolFor("org.tabby"), "chevron.left.forwardslash.chevron.right") << "eighth";
}

TEST(EventDeliveryRulesTest, KeysAndDefaultTexts)
{
    EXPECT_EQ(EventKey::derive("k", "p", "t", "b"), "k");
    EXPECT_EQ(EventKey::derive("", "p", "t", "b"), "") << "an empty explicit key still counts";
    EXPECT_EQ(EventKey::derive(std::nullopt, "p", "t", "b"), "p");
    EXPECT_EQ(EventKey::derive(std::nullopt, std::nullopt, "t", std::nullopt), "t|");
    EXPECT_EQ(EventKey::derive(std::nullopt, std::nullopt, std::nullopt, std::nullopt), "|");
    EXPECT_EQ(EventPlanner::defaultText(EarContent::battery(42)), "42%");
    EXPECT_EQ(EventPlanner::defaultText(EarContent::symbolText("bolt", "On")), "On");
    EXPECT_FALSE(EventPlanner::defaultText(EarContent::symbol("bolt")));
}

TEST(EventDeliveryModelTest, ModulesReachTheRealNotchModelThroughTheirContext)
{
    MemoryUserDefaults defaults;
    AppEnvironment env(defaults, FakePlatform::make());
    EventRequest r;
    r.kind = "ai.finished";
    r.moduleID = "ai";
    r.left = EarContent::symbolText("checkmark", "Done");
    r.right = EarContent::text("shop");
    r.title = "Build finished";
    EventButtons buttons;
    buttons.extras.cardID = "ai.card";
    ASSERT_TRUE(env.context().deliverEvent(r, buttons));
    ASSERT_TRUE(env.notch().alert());
    EXPECT_EQ(env.notch().alert()->id, "ai.card");

    env.context().withdraw("ai.card");
    EXPECT_FALSE(env.notch().alert());
}

namespace {
QStringList g_logLines;
void collectLog(QtMsgType, const QMessageLogContext &, const QString &message) { g_logLines.append(message); }
} // namespace

TEST_F(EventDeliveryTest, LogsNameTheKindNeverTheTexts)
{
    outlets.isAway = true;
    outlets.forwardAllowed = true;
    g_logLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectLog);
    deliver(request());
    qInstallMessageHandler(previous);
    ASSERT_FALSE(g_logLines.isEmpty());
    for (const QString &line : g_logLines) {
        EXPECT_TRUE(line.contains("ai.finished")) << line.toStdString();
        EXPECT_FALSE(line.contains("Build finished") || line.contains("All green")) << line.toStdString();
    }
}
