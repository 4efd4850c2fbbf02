#include "ModuleTestBed.h"

#include "Wembrel/events/HookInbox.h"
#include "Wembrel/projects/CommandFinishedAlerts.h"
#include "WembrelCore/agents/AgentKeys.h"
#include "WembrelCore/events/EventRequest.h"
#include "WembrelCore/integrations/IntegrationRecords.h"
#include "WembrelCore/notch/NotchClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quendle {
namespace {

class CommandFinishedAlertsTest : public ::testing::Test, protected ModuleTestBed {
protected:
    void SetUp() override
    {
        NotchClock::setPinned(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        context.setInbox(&inbox);
    }
    void TearDown() override { NotchClock::setPinned(std::nullopt); }
    QStringList eventTexts() const
    {
        QStringList out;
        for (const EventRequest &e : events)
            out << e.kind + u"|"_s + e.title.value_or(QString()) + u"|"_s + e.body.value_or(QString()) + u"|"_s
                    + e.right.text0;
        return out;
    }

    QTemporaryDir data;
    double uptime = 100;
    HookInbox inbox { { data.path() + u"/inbox"_s, [](std::function<void()> work) { work(); },
        [this] { return uptime; }, {} } };
    QList<EventRequest> events;
};

TEST_F(CommandFinishedAlertsTest, FinishedCommandAlertsUnlessItsAppIsInFront)
{
    std::optional<QString> front;
    CommandFinishedAlerts alerts(
        context, { [this](const EventRequest &event) { events.append(event); }, [&front] { return front; } });
    const CommandFinished make { u"make"_s, 125, 2, std::nullopt, u"com.example.ide"_s };

    alerts.handle(make);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(settings.value(Keys::commandHookLastEvent));

    settings.setValue(Keys::commandHookEnabled, true);
    alerts.handle(make);
    ASSERT_EQ(eventTexts(), QStringList { u"projects.commandFinished|make failed|2m 5s \u00B7 exit 2|2m 5s"_s });
    const EventRequest &event = events.first();
    EXPECT_EQ(event.moduleID, u"projects"_s);
    EXPECT_EQ(event.left.text0, u"xmark.circle.fill"_s);
    EXPECT_EQ(event.key, u"make"_s);
    EXPECT_FALSE(event.agent || event.tint);
    EXPECT_EQ(settings.value(Keys::commandHookLastEvent), NotchClock::now());

    // The command's own app in front keeps it quiet, and the name's 20 s are used up all the same.
    events.clear();
    uptime += 30;
    front = u"com.example.ide"_s;
    alerts.handle(make);
    front = u"org.other"_s;
    uptime += 10;
    alerts.handle(make);
    EXPECT_TRUE(events.isEmpty());
    uptime += 11;
    alerts.handle(make);
    EXPECT_EQ(events.size(), 1);

    // A known terminal in front keeps every command quiet; with the setting off it does not.
    events.clear();
    front = u"org.alacritty"_s;
    uptime += 30;
    alerts.handle(CommandFinished { u"cargo"_s, 40, 0, std::nullopt, std::nullopt });
    EXPECT_TRUE(events.isEmpty());
    settings.setValue(Keys::commandHookOnlyBackground, false);
    uptime += 30;
    alerts.handle(CommandFinished { u"cargo"_s, 40, 0, std::nullopt, std::nullopt });
    EXPECT_EQ(eventTexts(), QStringList { u"projects.commandFinished|cargo finished|40s|40s"_s });
}

TEST_F(CommandFinishedAlertsTest, FinishedCommandsCardBringsBackTheTerminal)
{
    // Through the module context, as the app delivers.
    CommandFinishedAlerts alerts(context);
    settings.setValue(Keys::commandHookEnabled, true);

    alerts.handle(CommandFinished { u"make"_s, 125, 0, u"iTerm.app"_s, u"com.googlecode.iterm2"_s });
    ASSERT_EQ(notch.cards.size(), 1);
    ASSERT_TRUE(notch.cards.first().primary);
    EXPECT_EQ(notch.cards.first().primary->title, u"Open Terminal"_s);
    ASSERT_TRUE(notch.primaryRun);
    notch.primaryRun();
    EXPECT_EQ(platform.fakeOpener().terminals, 1);
}

// The shell hook's file reaches the alert through the inbox, and only while the setting is on.
TEST_F(CommandFinishedAlertsTest, InboxIsWatchedForCommandsWhileTheSettingIsOn)
{
    CommandFinishedAlerts alerts(context, { [this](const EventRequest &event) { events.append(event); }, {} });
    EXPECT_FALSE(inbox.watching());
    settings.setValue(Keys::commandHookEnabled, true);
    EXPECT_TRUE(inbox.watching());

    QFile file(inbox.folder() + u"/cmd-1-10.json"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"kind":"command","name":"make","s":125,"exit":0})");
    file.close();
    inbox.changed();
    QCoreApplication::processEvents();
    EXPECT_EQ(eventTexts(), QStringList { u"projects.commandFinished|make finished|2m 5s|2m 5s"_s });
    EXPECT_TRUE(QDir(inbox.folder()).isEmpty());

    settings.setValue(Keys::commandHookEnabled, false);
    EXPECT_FALSE(inbox.watching());
}

} // namespace
} // namespace quendle
