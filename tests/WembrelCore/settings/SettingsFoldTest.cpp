#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/SettingsFold.h"
#include "WembrelCore/settings/SettingsIndex.h"

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

TEST(SettingsFoldTest, CountsPerPage)
{
    const QList<std::pair<SettingsPage, int>> cases{
        {SettingsPage::general, 3}, {SettingsPage::focus, 2},    {SettingsPage::integrations, 2},
        {SettingsPage::features, 0}, {SettingsPage::home, 0},    {SettingsPage::calendar, 0},
        {SettingsPage::shortcuts, 0}, {SettingsPage::privacy, 0}, {SettingsPage::about, 0},
    };
    for (const auto &[page, n] : cases)
        EXPECT_EQ(SettingsFold::count(page), n) << SettingsPages::rawValue(page).toStdString();
}

TEST(SettingsFoldTest, FoldedAndMixedSections)
{
    using S = QSet<QString>;
    EXPECT_EQ(SettingsFold::sections(SettingsPage::clipboard),
              (S{u"Clear the clipboard"_s, u"Color picker"_s, u"History"_s, u"Smart clipboard"_s, u"When you paste"_s}));
    EXPECT_EQ(SettingsFold::mixed(SettingsPage::clipboard), (S{u"Files"_s, u"When you copy"_s}));
    EXPECT_EQ(SettingsFold::sections(SettingsPage::pet), (S{u"Assistant"_s, u"Notebook"_s, u"Voice"_s}));
    EXPECT_EQ(SettingsFold::mixed(SettingsPage::pet), (S{u"Notch pet"_s}));
    EXPECT_EQ(SettingsFold::sections(SettingsPage::keepAwake), (S{u"Step away"_s}));
    EXPECT_EQ(SettingsFold::mixed(SettingsPage::keepAwake), (S{u"Automatic"_s, u"Lid closed"_s, u"Safety"_s}));
    EXPECT_TRUE(SettingsFold::sections(SettingsPage::general).isEmpty());
    EXPECT_EQ(SettingsFold::mixed(SettingsPage::general), (S{u"Startup"_s, u"Appearance"_s}));
    EXPECT_TRUE(SettingsFold::rowKeys(SettingsPage::home).isEmpty());
}

TEST(SettingsFoldTest, SectionFoldsRowsButNeverModuleSwitchesOrInternalEntries)
{
    int earRows = 0;
    for (const SettingEntry &e : SettingsIndex::all()) {
        if (e.internal) {
            EXPECT_FALSE(SettingsFold::isAdvanced(e)) << e.title.toStdString();
            continue;
        }
        if (SettingsIndex::isModuleSwitch(e)) {
            EXPECT_TRUE(e.title.startsWith(u"Turn on "_s));
            EXPECT_FALSE(SettingsFold::isAdvanced(e)) << e.title.toStdString();
        } else if (e.page == SettingsPage::notchEars && e.section == u"Live activity in the ears"_s) {
            ++earRows;
            EXPECT_TRUE(SettingsFold::isAdvanced(e)) << e.title.toStdString();
        }
    }
    EXPECT_GT(earRows, 0);
    SettingEntry hidden{u"wembrel.general.alwaysShowDock"_s, u"Always show in Dock"_s, {}, SettingsPage::general, u"Startup"_s, true, {}, false};
    EXPECT_FALSE(SettingsFold::isAdvanced(hidden));
    hidden.internal = false;
    EXPECT_TRUE(SettingsFold::isAdvanced(hidden));
}
