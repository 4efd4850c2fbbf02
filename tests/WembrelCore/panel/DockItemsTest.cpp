#include "WembrelCore/panel/DockItems.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

using S = Surface;

DockItems::Inputs dockItemsInputs(const QStringList &overflow = {}, S surface = S::home,
                                  std::optional<QString> detail = std::nullopt, bool open = false)
{
    DockItems::Inputs in;
    in.layout = DockLayout({}, {}, overflow);
    in.surface = surface;
    in.detail = std::move(detail);
    in.overflowOpen = open;
    return in;
}

QStringList dockItemsLabels(const DockItems::Plan &plan)
{
    QStringList out;
    for (const auto &i : plan.items)
        out << i.title + QStringLiteral(" ") + i.shortcut.value_or(QStringLiteral("-")) + (i.selected ? "*" : "");
    if (plan.more)
        out << QStringLiteral("More") + (plan.moreSelected ? "*" : "");
    out << QStringLiteral("|");
    if (plan.overflowShown)
        for (const auto &o : plan.overflow)
            out << o.title + QStringLiteral(" ") + o.shortcut.value_or(QStringLiteral("-")) + (o.selected ? "*" : "");
    return out;
}

} // namespace

TEST(DockItems, ItemsShortcutsAndSelection)
{
    const QStringList devStash{QStringLiteral("dev"), QStringLiteral("stash")};
    struct Row {
        const char *name;
        DockItems::Inputs in;
        QStringList expected;
    };
    const QList<Row> rows{
        {"default, home", dockItemsInputs(),
         {"Home Ctrl+1*", "Dev Ctrl+2", "Vozaz Ctrl+3", "Focus Ctrl+4", "System Ctrl+5", "|"}},
        {"no overflow, menu flag left open", dockItemsInputs({}, S::dev, std::nullopt, true),
         {"Home Ctrl+1", "Dev Ctrl+2*", "Vozaz Ctrl+3", "Focus Ctrl+4", "System Ctrl+5", "|"}},
        {"dev and stash in More, closed", dockItemsInputs(devStash),
         {"Home Ctrl+1*", "Focus Ctrl+2", "System Ctrl+3", "More", "|"}},
        {"dev and stash in More, open", dockItemsInputs(devStash, S::home, std::nullopt, true),
         {"Home Ctrl+1*", "Focus Ctrl+2", "System Ctrl+3", "More*", "|", "Dev Ctrl+4", "Vozaz Ctrl+5"}},
        {"current surface in More selects More", dockItemsInputs(devStash, S::stash),
         {"Home Ctrl+1", "Focus Ctrl+2", "System Ctrl+3", "More*", "|"}},
        {"opened, the surface is selected in it", dockItemsInputs(devStash, S::stash, std::nullopt, true),
         {"Home Ctrl+1", "Focus Ctrl+2", "System Ctrl+3", "More*", "|", "Dev Ctrl+4", "Vozaz Ctrl+5*"}},
        {"detail page: nothing selected", dockItemsInputs(devStash, S::stash, QStringLiteral("inbox")),
         {"Home Ctrl+1", "Focus Ctrl+2", "System Ctrl+3", "More", "|"}},
        {"detail page, menu open: More only", dockItemsInputs(devStash, S::stash, QStringLiteral("inbox"), true),
         {"Home Ctrl+1", "Focus Ctrl+2", "System Ctrl+3", "More*", "|", "Dev Ctrl+4", "Vozaz Ctrl+5"}},
    };
    for (const Row &r : rows)
        EXPECT_EQ(dockItemsLabels(DockItems::plan(r.in)), r.expected) << r.name;
}

TEST(DockItems, SurfaceItemIdsAndHelp)
{
    const auto plan = DockItems::plan(dockItemsInputs());
    const auto &dev = plan.items.at(1);
    EXPECT_EQ(dev.symbol, QStringLiteral("chevron.left.forwardslash.chevron.right"));
    EXPECT_EQ(dev.linkID, QStringLiteral("dock.dev"));
    EXPECT_EQ(dev.cardID, QStringLiteral("dock.Dev"));
    EXPECT_EQ(dev.fallbackHelp, QStringLiteral("Dev · Ctrl+2"));
    EXPECT_EQ(DockItems::shortcut(10), std::nullopt);
    EXPECT_EQ(DockItems::help(QStringLiteral("Dev"), std::nullopt), QStringLiteral("Dev"));
    EXPECT_EQ(DockItems::devCardTitle(QStringLiteral("Ctrl+2")), QStringLiteral("Dev · Ctrl+2"));
}

TEST(DockItems, UtilityButtons)
{
    using A = DockItems::Utility::Action;
    using D = DockItems::Utility::Dot;
    DockItems::Inputs quiet = dockItemsInputs();
    auto u = DockItems::plan(quiet).utilities;
    ASSERT_EQ(u.size(), 3);
    EXPECT_EQ(u[0], (DockItems::Utility{QStringLiteral("magnifyingglass"), QStringLiteral("Command palette · Alt+Space"),
                                        false, false, D::primary, A::palette}));
    EXPECT_EQ(u[1], (DockItems::Utility{QStringLiteral("bell"), QStringLiteral("Notifications"), false, false,
                                        D::primary, A::inbox}));
    EXPECT_EQ(u[2], (DockItems::Utility{QStringLiteral("gearshape"), QStringLiteral("Settings"), false, false,
                                        D::primary, A::settings}));

    DockItems::Inputs busy = dockItemsInputs({}, S::home, QStringLiteral("inbox"));
    busy.unread = 3;
    busy.updateVersion = QStringLiteral("1.2.0");
    u = DockItems::plan(busy).utilities;
    EXPECT_EQ(u[1], (DockItems::Utility{QStringLiteral("bell.fill"), QStringLiteral("Notifications · 3 unread"), true,
                                        true, D::primary, A::inbox}));
    EXPECT_EQ(u[2], (DockItems::Utility{QStringLiteral("gearshape"),
                                        QStringLiteral("Settings · Update available — 1.2.0"), false, true, D::info,
                                        A::updateSettings}));
}

TEST(DockItems, PressShrinksOrDims)
{
    EXPECT_EQ(DockItems::press(false, false), (DockItems::Press{1, 1}));
    EXPECT_EQ(DockItems::press(true, false), (DockItems::Press{0.92, 1}));
    EXPECT_EQ(DockItems::press(true, true), (DockItems::Press{1, 0.8}));
}

TEST(DockAttention, Summary)
{
    struct Row {
        int agents;
        QStringList ci;
        int exited;
        std::optional<QString> expected;
    };
    const QList<Row> rows{
        {0, {}, 0, std::nullopt},
        {1, {}, 1, QStringLiteral("1 agent waiting · 1 container exited")},
        {2, {QStringLiteral("api")}, 3, QStringLiteral("2 agents waiting · CI failed: api · 3 containers exited")},
        {0, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 0, QStringLiteral("CI failed: a, b +1")},
    };
    for (const Row &r : rows)
        EXPECT_EQ(DockAttention::summary(r.agents, r.ci, r.exited), r.expected);
}
