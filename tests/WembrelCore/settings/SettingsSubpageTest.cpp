#include "WembrelCore/settings/SettingsIndex.h"
#include "WembrelCore/settings/SettingsSubpage.h"

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

QString wembrelKey(const QString &name) { return u"wembrel."_s + name; }

} // namespace

TEST(SettingsSubpageTest, IdsTitlesAndParents)
{
    const auto unknown = SettingsSubpage::alerts(u"nosuchmodule"_s);
    EXPECT_EQ(unknown.id(), u"alerts.nosuchmodule"_s);
    EXPECT_EQ(unknown.title(), u"nosuchmodule"_s);
    EXPECT_EQ(unknown.sectionTitle(), u"Alerts · nosuchmodule"_s);
    EXPECT_EQ(unknown.parent(), SettingsPage::notifications);

    const auto music = SettingsSubpage::advanced(SettingsPage::music);
    EXPECT_EQ(music.id(), u"advanced.music"_s);
    EXPECT_EQ(music.sectionTitle(), u"advanced.music"_s);
    EXPECT_EQ(music.title(), u"Advanced"_s);
    EXPECT_EQ(music.parent(), SettingsPage::music);

    EXPECT_EQ(SettingsSubpage::transferReset().sectionTitle(), u"Transfer or Reset"_s);
    EXPECT_NE(SettingsSubpage::advanced(SettingsPage::pet), SettingsSubpage::advanced(SettingsPage::music));
    EXPECT_NE(SettingsSubpage::alerts(u"ai"_s), SettingsSubpage::alerts(u"git"_s));
}

TEST(SettingsSubpageTest, AllListsFixedThenAdvancedThenAlerts)
{
    const QList<SettingsSubpage> all = SettingsSubpage::all();
    QStringList ids;
    for (const SettingsSubpage &s : all)
        ids.append(s.id());
    const QStringList head{u"transferReset"_s, u"uninstall"_s, u"earRoutes"_s, u"petEvents"_s, u"feedback"_s,
                           u"alertTools"_s, u"advanced.general"_s, u"advanced.notchEars"_s,
                           u"advanced.notifications"_s, u"advanced.pet"_s, u"advanced.music"_s,
                           u"advanced.clipboard"_s, u"advanced.keepAwake"_s, u"advanced.focus"_s,
                           u"advanced.developer"_s, u"advanced.ai"_s, u"advanced.system"_s,
                           u"advanced.integrations"_s};
    ASSERT_GT(ids.size(), head.size());
    EXPECT_EQ(ids.mid(0, head.size()), head);
    for (const QString &id : ids.mid(head.size()))
        EXPECT_TRUE(id.startsWith(u"alerts."_s)) << id.toStdString();
    EXPECT_FALSE(ids.contains(u"alerts.camera"_s)) << "a module without alert kinds has no alerts subpage";
}

TEST(SettingsSubpageTest, ContainingBySectionAndByEntry)
{
    EXPECT_EQ(SettingsSubpage::containing(u"Transfer or Reset"_s, SettingsPage::general), SettingsSubpage::transferReset());
    EXPECT_FALSE(SettingsSubpage::containing(u"Transfer or Reset"_s, SettingsPage::about));
    EXPECT_EQ(SettingsSubpage::containing(u"Hover cards"_s, SettingsPage::notifications),
              SettingsSubpage::advanced(SettingsPage::notifications));

    const auto speed = SettingsIndex::entry(wembrelKey(u"appearance.animationSpeed"_s));
    ASSERT_TRUE(speed);
    EXPECT_EQ(SettingsSubpage::containing(*speed), SettingsSubpage::advanced(SettingsPage::general));
    const auto atLogin = SettingsIndex::entry(wembrelKey(u"general.launchAtLogin"_s));
    ASSERT_TRUE(atLogin);
    EXPECT_FALSE(SettingsSubpage::containing(*atLogin));
}

TEST(SettingsSubpageTest, RestoreKeysOfGeneralSplitAtTheFold)
{
    EXPECT_EQ(SettingsIndex::restoreKeys(SettingsPage::general),
              (QStringList{wembrelKey(u"general.launchAtLogin"_s), wembrelKey(u"general.display"_s), wembrelKey(u"general.islandOnExternal"_s),
                           wembrelKey(u"appearance.chrome"_s)}));
    EXPECT_EQ(SettingsIndex::restoreKeys(SettingsPage::general, SettingsSubpage::advanced(SettingsPage::general)),
              (QStringList{wembrelKey(u"general.alwaysShowDock"_s), wembrelKey(u"appearance.animationSpeed"_s),
                           wembrelKey(u"appearance.reduceEffects"_s)}));
    EXPECT_TRUE(SettingsIndex::restoreKeys(SettingsPage::general, SettingsSubpage::transferReset()).isEmpty());
    EXPECT_TRUE(SettingsIndex::restoreKeys(SettingsPage::general, SettingsSubpage::advanced(SettingsPage::music)).isEmpty());
}

TEST(SettingsSubpageTest, RestoreKeysOfSubpagesBelongToTheirParentOnly)
{
    const QStringList routes = SettingsIndex::restoreKeys(SettingsPage::notchEars, SettingsSubpage::earRoutes());
    EXPECT_EQ(routes.size(), 13);
    for (const QString &k : routes)
        EXPECT_TRUE(k.startsWith(u"wembrel.ears."_s) && k.endsWith(u".open"_s)) << k.toStdString();
    EXPECT_TRUE(SettingsIndex::restoreKeys(SettingsPage::pet, SettingsSubpage::earRoutes()).isEmpty());

    const QStringList ai = SettingsIndex::restoreKeys(SettingsPage::notifications, SettingsSubpage::alerts(u"ai"_s));
    ASSERT_FALSE(ai.isEmpty());
    EXPECT_TRUE(ai.first().endsWith(u".enabled"_s));
    EXPECT_TRUE(ai.contains(wembrelKey(u"alert.ai.finished.petRoute"_s)));
}

TEST(SettingsSubpageTest, KeepAwakePhoneForwardingIsRestoredFromAdvanced)
{
    EXPECT_EQ(SettingsIndex::restoreKeys(SettingsPage::keepAwake),
              (QStringList{wembrelKey(u"keepAwake.allowDisplaySleep"_s), wembrelKey(u"keepAwake.sleepWins"_s)}));
    const QStringList advanced =
        SettingsIndex::restoreKeys(SettingsPage::keepAwake, SettingsSubpage::advanced(SettingsPage::keepAwake));
    const QStringList forward{wembrelKey(u"away.forward.ai.stuck"_s), wembrelKey(u"away.forward.ai.finished"_s),
                              wembrelKey(u"away.forward.git.ciFail"_s), wembrelKey(u"away.forward.keepAwake.thermal"_s),
                              wembrelKey(u"away.forward.keepAwake.battery"_s)};
    ASSERT_GE(advanced.size(), forward.size() + 10);
    EXPECT_EQ(advanced.mid(advanced.size() - forward.size()), forward);
    for (const QString &k : advanced)
        EXPECT_FALSE(SettingsIndex::isModuleSwitchKey(k));
}
