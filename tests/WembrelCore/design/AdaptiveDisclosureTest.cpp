#include "WembrelCore/design/AdaptiveDisclosure.h"

#include <gtest/gtest.h>

using namespace quendle;
using L = AdaptiveListID;

TEST(AdaptiveDisclosure, ListTable)
{
    EXPECT_EQ(AdaptiveLists::collapsed(L::audioApps), 3);
    EXPECT_EQ(AdaptiveLists::collapsed(L::docker), 5);
    EXPECT_EQ(AdaptiveLists::collapsed(L::keepAwakeApps), 1);
    EXPECT_EQ(AdaptiveLists::collapsed(L::listeningPorts), 0);
    EXPECT_EQ(AdaptiveLists::accordion(L::docker), (QList<L>{L::devServers, L::listeningPorts, L::docker}));
    EXPECT_EQ(AdaptiveLists::accordion(L::audioInput), (QList<L>{L::audioApps, L::audioOutput, L::audioInput}));
    EXPECT_EQ(AdaptiveLists::accordion(L::heavyNow), QList<L>{L::heavyNow});
    EXPECT_TRUE(AdaptiveLists::defaultOpen(0));
    EXPECT_FALSE(AdaptiveLists::defaultOpen(1));
    EXPECT_EQ(enumFromName<L>(u"shelfCut"), L::shelfCut);
    EXPECT_FALSE(enumFromName<L>(u"ShelfCut").has_value());
}

TEST(AdaptiveDisclosure, AccordionFamiliesExpandOneAtATime)
{
    AdaptiveDisclosure d;
    EXPECT_EQ(d, AdaptiveDisclosure());
    for (L id : enumCases<L>())
        EXPECT_FALSE(d.isExpanded(id));

    d.toggle(L::devServers);
    d.toggle(L::docker);
    EXPECT_FALSE(d.isExpanded(L::devServers));
    EXPECT_TRUE(d.isExpanded(L::docker));
    d.toggle(L::heavyNow);
    EXPECT_TRUE(d.isExpanded(L::docker));
    EXPECT_TRUE(d.isExpanded(L::heavyNow));
    d.toggle(L::audioOutput);
    d.toggle(L::heavyNow); // collapses only itself
    EXPECT_FALSE(d.isExpanded(L::heavyNow));
    EXPECT_TRUE(d.isExpanded(L::docker));
    EXPECT_TRUE(d.isExpanded(L::audioOutput));
}

TEST(AdaptiveDisclosure, GroupsRememberTogglesAndOpeningOrder)
{
    AdaptiveDisclosure d;
    EXPECT_TRUE(d.isOpen("web", L::devServers, true));
    EXPECT_FALSE(d.isOpen("web", L::devServers, false));
    EXPECT_EQ(d.openedOrder("web", L::devServers), 0);

    d.toggle("web", L::devServers, true); // open by default: closes
    EXPECT_FALSE(d.isOpen("web", L::devServers, true));
    EXPECT_EQ(d.openedOrder("web", L::devServers), 0);

    d.toggle("db", L::devServers, false);
    d.toggle("web", L::devServers, true);
    EXPECT_EQ(d.openedOrder("db", L::devServers), 1);
    EXPECT_EQ(d.openedOrder("web", L::devServers), 2);

    // The same group id under another list is another group.
    EXPECT_FALSE(d.isOpen("db", L::docker, false));
    d.toggle("db", L::docker, false);
    EXPECT_EQ(d.openedOrder("db", L::docker), 3);
    EXPECT_EQ(d.openedOrder("db", L::devServers), 1);
}
