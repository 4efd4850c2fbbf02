#include "FakePlatform.h"
#include "Wembrel/app/AppEnvironment.h"
#include "Wembrel/app/EventDelivery.h"
#include "Wembrel/app/PhoneCleanUp.h"
#include "DesignSystem/controls/HoverCardCenter.h"
#include "WembrelCore/events/EventStyle.h"
#include "WembrelCore/hovercards/HoverCardKeys.h"
#include "WembrelCore/phone/PhoneKeys.h"
#include "WembrelCore/settings/GeneralKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QTimer>

#include "DesignSystem/controls/AlertCardModel.h"
#include "Wembrel/notch/NotchModel.h"
#include "WembrelCore/health/FeatureHealth.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(AppEnvironmentTest, HoverCardsFollowTheSettingsWithoutARestart)
{
    MemoryUserDefaults defaults;
    AppEnvironment env(defaults, FakePlatform::make());
    HoverCardCenter &hover = HoverCardCenter::shared();

    env.settings().setValue(Keys::hoverDelayMsCards, qint64(500));
    EXPECT_DOUBLE_EQ(hover.delaySeconds(), 0.5);
    env.settings().setValue(Keys::hoverDelayMsCards, qint64(0));
    EXPECT_DOUBLE_EQ(hover.delaySeconds(), 0.0);

    EXPECT_TRUE(hover.isEnabled());
    env.settings().setValue(Keys::hoverCards, false);
    EXPECT_FALSE(hover.isEnabled());
}

TEST(AppEnvironmentTest, AShownEventSilencesHoverCards)
{
    MemoryUserDefaults defaults;
    AppEnvironment env(defaults, FakePlatform::make());
    HoverCardCenter &hover = HoverCardCenter::shared();
    hover.setClock([] { return 100.0; });
    hover.enter(QStringLiteral("anchor"), HoverCardContent(QStringLiteral("Card")));

    // An ear confirmation reports itself; a card is reported by the notch once it shows.
    env.events().didShow(AppEvent{QStringLiteral("ai.done"), QStringLiteral("ai"), {}, false, false, false,
                                  QDateTime::currentDateTimeUtc()},
                         EventStyle::ear, 5);
    EXPECT_TRUE(std::holds_alternative<HoverIntent::Suppressed>(hover.intent().phase()));
    EXPECT_EQ(env.events().visibleStyle(), EventStyle::ear);
    hover.leave(QStringLiteral("anchor"));

    hover.enter(QStringLiteral("anchor"), HoverCardContent(QStringLiteral("Card")));
    ASSERT_TRUE(env.notch().showAlert(AlertCardModel(QStringLiteral("c"), AlertCardPlan{}, std::nullopt, {}, 1, 5, 0,
                                                     std::nullopt)));
    EXPECT_TRUE(std::holds_alternative<HoverIntent::Suppressed>(hover.intent().phase()));
    hover.leave(QStringLiteral("anchor"));
}

TEST(AppEnvironmentTest, PhoneCleanUpIsReplannedAfterEverySettingsChange)
{
    MemoryUserDefaults defaults;
    AppEnvironment env(defaults, FakePlatform::make());
    PhoneCleanUp &cleanUp = env.phoneCleanUp();
    // Only a release build may touch reminders; a test build never plans.
    env.settings().setValue(Keys::phoneViaReminders, true);
    EXPECT_FALSE(cleanUp.isScheduled());

    cleanUp.mayUseReminders = true;
    env.settings().setValue(Keys::phoneKeepHours, 12);
    ASSERT_TRUE(cleanUp.isScheduled());
    const QTimer *timer = cleanUp.timer();
    EXPECT_EQ(timer->interval(), PhoneCleanUp::firstDelayMs);
    EXPECT_TRUE(timer->isActive());

    // A running timer is kept, not restarted, by unrelated changes.
    env.settings().setValue(Keys::phoneKeepHours, 48);
    EXPECT_EQ(cleanUp.timer(), timer);

    env.settings().setValue(Keys::phoneViaReminders, false);
    EXPECT_FALSE(cleanUp.isScheduled());
}

TEST(AppEnvironmentTest, KnownProjectsAreUniqueAndSorted)
{
    MemoryUserDefaults defaults;
    AppEnvironment env(defaults, FakePlatform::make());
    EXPECT_TRUE(env.knownProjects().isEmpty());

    env.addProjectSource([] { return QStringList{"/home/u/zeta", "/home/u/alpha"}; });
    env.addProjectSource([] { return QStringList{"/home/u/alpha", "/home/u/beta", ""}; });
    env.addProjectSource([] { return QStringList{"/home/u/beta", "/home/u/alpha"}; });
    env.addProjectSource({});
    EXPECT_EQ(env.knownProjects(), (QStringList{"/home/u/alpha", "/home/u/beta", "/home/u/zeta"}));
}

TEST(AppEnvironmentTest, WithoutASoundServerSoundsAreReportedUnavailable)
{
    MemoryUserDefaults defaults;
    auto platform = std::make_unique<FakePlatform>();
    platform->fakeSound().present = false;
    AppEnvironment env(defaults, std::move(platform));
    const auto issue = FeatureHealth::shared()[QStringLiteral("sounds")];
    ASSERT_TRUE(issue);
    EXPECT_FALSE(issue->failed());
    FeatureHealth::shared().clear(QStringLiteral("sounds"));
}
