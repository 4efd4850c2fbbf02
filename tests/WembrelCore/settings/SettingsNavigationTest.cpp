#include "WembrelCore/settings/SettingsNavigation.h"

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

using Loc = SettingsNavigation::Location;

TEST(SettingsNavigationTest, SubpageOfAnotherPageIsDropped)
{
    SettingsNavigation nav(SettingsPage::general);
    nav.open(SettingsPage::pet, SettingsSubpage::uninstall());
    EXPECT_EQ(nav.page(), SettingsPage::pet);
    EXPECT_FALSE(nav.subpage());
    nav.open(SettingsPage::general, SettingsSubpage::uninstall());
    EXPECT_EQ(nav.subpage(), SettingsSubpage::uninstall());
    EXPECT_EQ(nav.backStack(), (QList<Loc>{{SettingsPage::general, {}}, {SettingsPage::pet, {}}}));
}

TEST(SettingsNavigationTest, ReopeningTheCurrentPlaceChangesNothing)
{
    SettingsNavigation nav(SettingsPage::general);
    nav.open(SettingsPage::pet);
    nav.back();
    ASSERT_TRUE(nav.canGoForward());
    const SettingsNavigation before = nav;
    nav.open(SettingsPage::general);
    EXPECT_EQ(nav, before);

    // Another subpage of the same page, or leaving the subpage, is a new place.
    nav.open(SettingsPage::general, SettingsSubpage::transferReset());
    nav.open(SettingsPage::general, SettingsSubpage::uninstall());
    nav.open(SettingsPage::general);
    EXPECT_EQ(nav.backStack().size(), 3);
    EXPECT_FALSE(nav.canGoForward());
}

TEST(SettingsNavigationTest, BackStackKeepsTheFiftyMostRecent)
{
    SettingsNavigation nav(SettingsPage::general);
    const QList<SettingsPage> pages = SettingsPages::allCases();
    QList<Loc> visited;
    for (int i = 0; i < 60; ++i) {
        // Distinct consecutive places: alternate two pages' advanced subpages and plain pages.
        const SettingsPage page = pages[(i + 1) % pages.size()];
        visited.append({nav.page(), nav.subpage()});
        nav.open(page);
    }
    EXPECT_EQ(nav.backStack().size(), 50);
    EXPECT_EQ(nav.backStack(), visited.mid(10));
    for (int i = 0; i < 50; ++i)
        nav.back();
    EXPECT_FALSE(nav.canGoBack());
    const SettingsNavigation atStart = nav;
    nav.back();
    EXPECT_EQ(nav, atStart);
    EXPECT_EQ(nav.forwardStack().size(), 50);
    nav.forward();
    EXPECT_EQ(nav.forwardStack().size(), 49);
    nav.open(SettingsPage::about);
    EXPECT_FALSE(nav.canGoForward());
}

TEST(SettingsNavigationTest, SidebarSelectionAndClosing)
{
    SettingsNavigation nav(SettingsPage::music);
    EXPECT_EQ(nav.sidebarSelection(false), SettingsPage::features);
    EXPECT_FALSE(nav.sidebarSelection(true));
    nav.sidebarClick(SettingsPage::notifications);
    EXPECT_EQ(nav.sidebarSelection(false), SettingsPage::notifications);
    EXPECT_FALSE(nav.sidebarSelection(true));

    nav.open(SettingsPage::developer, SettingsSubpage::advanced(SettingsPage::developer));
    nav.windowClosed();
    EXPECT_EQ(nav.page(), SettingsPage::developer);
    EXPECT_FALSE(nav.subpage());
    EXPECT_FALSE(nav.canGoBack());
    EXPECT_FALSE(nav.canGoForward());
}

TEST(SettingsNavigationTest, DeepLinkPaths)
{
    const QList<std::pair<QString, std::optional<SettingsPage>>> cases{
        {u"/pet"_s, SettingsPage::pet},
        {u"PET"_s, SettingsPage::pet},
        {u"notifications/alerts/ai"_s, SettingsPage::notifications},
        {u"/Vozaz/"_s, SettingsPage::clipboard},
        {u"dev"_s, SettingsPage::developer},
        {u""_s, std::nullopt},
        {u"/"_s, std::nullopt},
        {u"nowhere"_s, std::nullopt},
    };
    for (const auto &[path, page] : cases)
        EXPECT_EQ(SettingsDeepLink::page(path), page) << path.toStdString();
}
