#include "WembrelCore/phone/PhoneKeys.h"
#include "WembrelCore/phone/PhonePolicy.h"
#include "WembrelCore/phone/PhoneText.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(PhonePolicy, AllowsByWhenAwayLockedAndIdle)
{
    struct Case {
        PhoneWhen when;
        bool away, locked;
        double idle;
        int minutes;
        bool expected;
    };
    const Case cases[] = {
        {PhoneWhen::awayOrLocked, false, false, 1e6, 10, false},
        {PhoneWhen::awayOrLocked, true, false, 0, 10, true},
        {PhoneWhen::awayOrLocked, false, true, 0, 10, true},
        {PhoneWhen::idle, false, false, 600, 10, true},
        {PhoneWhen::idle, false, false, 599.9, 10, false},
        {PhoneWhen::idle, false, true, 0, 10, true},
        {PhoneWhen::always, false, false, 0, 10, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PhonePolicy::allow(c.when, c.away, c.locked, c.idle, c.minutes), c.expected)
            << enumName(c.when).toStdString() << " idle " << c.idle;
    }
}

TEST(PhoneText, KeysAndWhenRawValues)
{
    EXPECT_EQ(Keys::phoneWhen.storageKey(), "wembrel.phone.when");
    EXPECT_EQ(Keys::phoneWhen.defaultValue, PhoneWhen::awayOrLocked);
    EXPECT_EQ(Keys::phoneIdleMinutes.defaultValue, 10);
    EXPECT_EQ(Keys::phoneKeepHours.defaultValue, 24);
    EXPECT_FALSE(Keys::phoneViaReminders.defaultValue);
    EXPECT_EQ(enumFromName<PhoneWhen>(u"idle"), PhoneWhen::idle);
    EXPECT_FALSE(enumFromName<PhoneWhen>(u"Idle").has_value());
}

TEST(PhoneText, OnlyTheReleaseIdentifierMayUseReminders)
{
    EXPECT_TRUE(PhoneText::mayUseReminders(QStringLiteral("com.quendle.app")));
    EXPECT_FALSE(PhoneText::mayUseReminders(QStringLiteral("com.quendle.app.dev")));
    EXPECT_FALSE(PhoneText::mayUseReminders(std::nullopt));
}

TEST(PhoneText, ListTitleAvoidsExistingLists)
{
    EXPECT_EQ(PhoneText::listTitle({}), "Quendle");
    EXPECT_EQ(PhoneText::listTitle({"quendle"}), "Quendle");
    EXPECT_EQ(PhoneText::listTitle({"Quendle"}), "Quendle Alerts");
    EXPECT_EQ(PhoneText::listTitle({"Quendle", "Quendle Alerts", "Quendle Alerts 2"}), "Quendle Alerts 3");
}

TEST(PhoneText, ReminderSplitsAtTheFirstLineBreakAndCuts)
{
    EXPECT_EQ(PhoneText::reminder("Build done", ""), (PhoneText::Reminder{"Quendle · Build done", ""}));
    EXPECT_EQ(PhoneText::reminder("CI", "line one\nline two"),
              (PhoneText::Reminder{"Quendle · CI", "line one\nline two"}));
    // Paths leave the Mac shortened.
    EXPECT_EQ(PhoneText::reminder("Saved", "to /home/ada/notes/today.md").notes, "to …");

    const PhoneText::Reminder longOne = PhoneText::reminder(QString(140, u'x'), "");
    EXPECT_EQ(longOne.title.size(), 120);
    EXPECT_TRUE(longOne.title.endsWith(QChar(0x2026)));
    EXPECT_EQ(longOne.title.left(119), ("Quendle · " + QString(140, u'x')).left(119));
}

TEST(PhoneText, RecognisesOurRemindersByMarker)
{
    EXPECT_TRUE(PhoneText::isOurs(QUrl("quendle://phone-alert")));
    EXPECT_TRUE(PhoneText::isOurs(QUrl("quendle://phone-alert/some/path?x=1")));
    EXPECT_FALSE(PhoneText::isOurs(QUrl("quendle://settings")));
    EXPECT_FALSE(PhoneText::isOurs(QUrl("https://phone-alert")));
    EXPECT_FALSE(PhoneText::isOurs(std::nullopt));
}

TEST(PhoneText, CompletesAndExpiresOnlyOurOwn)
{
    const QDateTime since(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    const QUrl ours("quendle://phone-alert");
    EXPECT_TRUE(PhoneText::shouldComplete(ours, since, false, since));
    EXPECT_FALSE(PhoneText::shouldComplete(ours, since, true, since));
    EXPECT_FALSE(PhoneText::shouldComplete(ours, std::nullopt, false, since));
    EXPECT_FALSE(PhoneText::shouldComplete(ours, since.addSecs(-1), false, since));
    EXPECT_FALSE(PhoneText::shouldComplete(QUrl("https://example.com"), since, false, since));

    const QDateTime now = since;
    EXPECT_FALSE(PhoneText::expired(std::nullopt, now, 24));
    EXPECT_TRUE(PhoneText::expired(now.addSecs(-(24 * 3600 + 1)), now, 24));
    EXPECT_FALSE(PhoneText::expired(now.addSecs(-24 * 3600), now, 24));
    EXPECT_TRUE(PhoneText::expired(now.addSecs(-3601), now, std::nullopt));
    EXPECT_FALSE(PhoneText::expired(now.addSecs(-3600), now, std::nullopt));
}
