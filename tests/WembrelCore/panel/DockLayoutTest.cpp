#include "WembrelCore/panel/DockLayout.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

using S = Surface;
using P = DockLayout::Placement;

QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *n : list)
        out << QString::fromUtf8(n);
    return out;
}

} // namespace

TEST(DockLayout, NormalisesStoredLists)
{
    struct Row {
        const char *name;
        QStringList order;
        QStringList hidden;
        QStringList overflow;
        QList<Surface> expectedOrder;
        QList<Surface> visible;
        QList<Surface> overflowLane;
    };
    const Row rows[] = {
        {"empty", {}, {}, {}, {S::home, S::dev, S::stash, S::focus, S::system},
         {S::home, S::dev, S::stash, S::focus, S::system}, {}},
        {"duplicates, home and unknown names", names({"system", "dev", "system", "home", "bogus"}), {}, {},
         {S::home, S::system, S::dev, S::stash, S::focus}, {S::home, S::system, S::dev, S::stash, S::focus}, {}},
        {"home cannot hide, hidden wins over overflow", {}, names({"home", "dev"}), names({"dev", "focus", "home"}),
         {S::home, S::dev, S::stash, S::focus, S::system}, {S::home, S::stash, S::system}, {S::focus}},
        {"case-sensitive names", names({"System"}), names({"Dev"}), {},
         {S::home, S::dev, S::stash, S::focus, S::system}, {S::home, S::dev, S::stash, S::focus, S::system}, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const DockLayout layout(row.order, row.hidden, row.overflow);
        EXPECT_EQ(layout.order(), row.expectedOrder);
        EXPECT_EQ(layout.visible(), row.visible);
        EXPECT_EQ(layout.overflow(), row.overflowLane);
        EXPECT_FALSE(layout.hidden().contains(S::home));
        // Writing the raw lists back rebuilds an equal layout.
        EXPECT_EQ(DockLayout(layout.rawOrder(), layout.rawHidden(), layout.rawOverflow()), layout);
    }
    const DockLayout layout(names({"focus"}), names({"system", "dev"}), {});
    EXPECT_EQ(layout.rawHidden(), names({"dev", "system"}));
}

TEST(DockLayout, PlacementAndOverflowMenu)
{
    DockLayout layout;
    EXPECT_FALSE(layout.showsOverflowItem());
    layout.set(S::focus, P::overflow);
    EXPECT_EQ(layout.placement(S::focus), P::overflow);
    EXPECT_TRUE(layout.showsOverflowItem());
    EXPECT_TRUE(layout.overflowStaysOpen(true));
    EXPECT_FALSE(layout.overflowStaysOpen(false));
    layout.set(S::focus, P::off);
    EXPECT_EQ(layout.placement(S::focus), P::off);
    EXPECT_FALSE(layout.overflowSet().contains(S::focus));
    EXPECT_FALSE(layout.overflowStaysOpen(true));
    layout.set(S::focus, P::dock);
    EXPECT_EQ(layout.placement(S::focus), P::dock);
    layout.set(S::home, P::off);
    EXPECT_EQ(layout.placement(S::home), P::dock);
    EXPECT_EQ(layout.order(), DockLayout().order());
    EXPECT_EQ(enumName(P::overflow), QStringLiteral("overflow"));
}

TEST(DockLayout, MovesStayInTheirLaneAndBehindHome)
{
    struct Row {
        const char *name;
        DockLayout layout;
        Surface surface;
        int step;
        bool allowed;
        QList<Surface> after;
    };
    const DockLayout plain;
    const DockLayout devHidden({}, names({"dev"}));
    const DockLayout middleHidden(names({"stash", "dev", "focus", "system"}), names({"dev"}));
    const DockLayout twoInMore({}, {}, names({"stash", "system"}));
    const Row rows[] = {
        {"first after home cannot go left", plain, S::dev, -1, false, plain.order()},
        {"right swaps neighbours", plain, S::dev, 1, true, {S::home, S::stash, S::dev, S::focus, S::system}},
        {"last cannot go right", plain, S::system, 1, false, plain.order()},
        {"step 2 never allowed", plain, S::dev, 2, false, plain.order()},
        {"step 0 never allowed", plain, S::dev, 0, false, plain.order()},
        {"home never moves", plain, S::home, 1, false, plain.order()},
        {"hidden never moves", devHidden, S::dev, 1, false, devHidden.order()},
        {"neighbour behind a hidden one is home", devHidden, S::stash, -1, false, devHidden.order()},
        {"hidden ones between keep their place", middleHidden, S::focus, -1, true,
         {S::home, S::focus, S::dev, S::stash, S::system}},
        {"within the overflow lane", twoInMore, S::system, -1, true, {S::home, S::dev, S::system, S::focus, S::stash}},
        {"first of the overflow lane", twoInMore, S::stash, -1, false, twoInMore.order()},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DockLayout layout = row.layout;
        EXPECT_EQ(layout.canMove(row.surface, row.step), row.allowed);
        layout.move(row.surface, row.step);
        EXPECT_EQ(layout.order(), row.after);
    }
}

TEST(DockLayout, ShortcutsAndDirection)
{
    const DockLayout layout({}, {}, names({"focus"}));
    EXPECT_EQ(layout.surfaceForShortcut(1), S::home);
    EXPECT_EQ(layout.surfaceForShortcut(4), S::system);
    EXPECT_EQ(layout.surfaceForShortcut(5), S::focus);
    EXPECT_EQ(layout.surfaceForShortcut(6), std::nullopt);
    EXPECT_EQ(layout.surfaceForShortcut(0), std::nullopt);

    const DockLayout ordered(names({"system", "dev", "stash", "focus"}), names({"dev"}));
    EXPECT_EQ(ordered.direction(S::system, S::system), 0);
    EXPECT_EQ(ordered.direction(S::system, S::dev), 1);
    EXPECT_EQ(ordered.direction(S::dev, S::system), -1);
}

TEST(DockMenu, ActionsOfAButton)
{
    using A = DockMenu::Action;
    const DockLayout layout({}, {}, names({"focus"}));
    EXPECT_EQ(DockMenu::actions(S::home, layout), QList<A>{A::editDock()});
    EXPECT_EQ(DockMenu::actions(S::dev, layout),
              (QList<A>{A::moveLeft(false), A::moveRight(true), A::place(P::overflow), A::place(P::off), A::editDock()}));
    const QList<A> more = DockMenu::actions(S::focus, layout);
    EXPECT_EQ(more.at(2), A::place(P::dock));
    EXPECT_EQ(more.at(0), A::moveLeft(false));

    QStringList titles;
    for (const A &a : DockMenu::actions(S::focus, layout))
        titles << a.title();
    EXPECT_EQ(titles, names({"Move Left", "Move Right", "Move to Dock", "Hide from Dock", "Edit Dock…"}));
    EXPECT_EQ(A::place(P::overflow).title(), QStringLiteral("Move to More"));
}
