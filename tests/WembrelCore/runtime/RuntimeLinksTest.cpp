#include "WembrelCore/notch/HoverCoordinator.h"
#include "WembrelCore/runtime/RuntimeLinks.h"
#include "WembrelCore/clipboard/SnippetEditorMetrics.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(RuntimeLinks, Elements)
{
    const auto server = RuntimeLinks::server(3000);
    EXPECT_EQ(server.key, QStringLiteral("srv.3000"));
    EXPECT_EQ(server.entities, QSet<QString>{"srv:3000"});
    EXPECT_EQ(server.strong, (QSet<QString>{"srv:3000", "port:3000", "ctp:3000"}));
    EXPECT_TRUE(server.cross.isEmpty());
    EXPECT_EQ(server.group, QStringLiteral("servers"));

    const auto lonely = RuntimeLinks::container("db", {});
    EXPECT_EQ(lonely.entities, QSet<QString>{"ct:db"});
    EXPECT_EQ(lonely.strong, QSet<QString>{"ct:db"});

    const auto web = RuntimeLinks::container("web", {80, 443});
    EXPECT_EQ(web.key, QStringLiteral("ct.web"));
    EXPECT_EQ(web.entities, (QSet<QString>{"ct:web", "ctp:80", "ctp:443"}));
    EXPECT_EQ(web.strong, (QSet<QString>{"ct:web", "srv:80", "port:80", "srv:443", "port:443"}));
    EXPECT_EQ(web.group, QStringLiteral("cts"));
}

TEST(RuntimeLinks, HoveringAServerLightsItsContainerAndPortRow)
{
    HoverCoordinator c(RuntimeLinks::dimGroups());
    c.registerElement(RuntimeLinks::server(80));
    c.registerElement(RuntimeLinks::server(3000));
    c.registerElement(RuntimeLinks::container("web", {80}));
    c.registerElement(RuntimeLinks::container("db", {5432}));
    c.registerElement(HoverElement::make("port.80", {"port:80"}, "", QStringLiteral("ports")));
    c.registerElement(HoverElement::make("port.5432", {"port:5432"}, "", QStringLiteral("ports")));
    c.enter("srv.80", 0);
    c.advance(0.1);
    EXPECT_EQ(c.reaction("srv.80"), HoverReaction::linked);
    EXPECT_EQ(c.reaction("ct.web"), HoverReaction::linked);
    EXPECT_EQ(c.reaction("port.80"), HoverReaction::linked);
    EXPECT_EQ(c.reaction("srv.3000"), HoverReaction::dimmed);
    EXPECT_EQ(c.reaction("ct.db"), HoverReaction::dimmed);
    EXPECT_EQ(c.reaction("port.5432"), HoverReaction::dimmed);
}

TEST(SnippetEditorMetrics, DerivedMeasures)
{
    EXPECT_DOUBLE_EQ(SnippetEditorMetrics::fieldBlock, 50);
    EXPECT_DOUBLE_EQ(SnippetEditorMetrics::textBlock, 92);
    EXPECT_DOUBLE_EQ(SnippetEditorMetrics::body, 276);
    EXPECT_DOUBLE_EQ(SnippetEditorMetrics::contentHeight, 300);
    EXPECT_EQ(SnippetEditorMetrics::detailID, QStringLiteral("clipboard.snippet"));
}
