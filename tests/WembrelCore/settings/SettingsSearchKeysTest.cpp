#include "WembrelCore/settings/SettingsSearchKeys.h"

#include <gtest/gtest.h>

using namespace quendle;
using Action = SettingsSearchKeys::Action;

TEST(SettingsSearchKeysTest, KeyCodes)
{
    EXPECT_EQ(SettingsSearchKeys::action(36), Action::open());
    EXPECT_EQ(SettingsSearchKeys::action(76), Action::open());
    EXPECT_EQ(SettingsSearchKeys::action(125), Action::move(1));
    EXPECT_EQ(SettingsSearchKeys::action(126), Action::move(-1));
    EXPECT_EQ(SettingsSearchKeys::action(53), std::nullopt); // Escape
    EXPECT_EQ(SettingsSearchKeys::action(0), std::nullopt);
}

TEST(SettingsSearchKeysTest, MoveAndOpen)
{
    const std::optional<int> none;
    const struct {
        std::optional<int> current;
        int step;
        int count;
        std::optional<int> moved;
    } moves[] = {
        {none, 1, 5, 0},  {none, -1, 5, none}, {0, -1, 5, none}, {4, 1, 5, 4}, {2, 1, 5, 3},
        {7, 1, 3, 2},     {7, -1, 3, 1},       {none, 1, 0, none}, {3, -1, 0, none}, {0, 1, -2, none},
    };
    for (const auto &m : moves) {
        EXPECT_EQ(SettingsSearchKeys::move(m.current, m.step, m.count), m.moved)
            << m.current.value_or(-99) << " " << m.step << " " << m.count;
    }

    EXPECT_EQ(SettingsSearchKeys::opening(none, 5), 0);
    EXPECT_EQ(SettingsSearchKeys::opening(7, 3), 2);
    EXPECT_EQ(SettingsSearchKeys::opening(1, 3), 1);
    EXPECT_EQ(SettingsSearchKeys::opening(none, 0), none);
    EXPECT_EQ(SettingsSearchKeys::opening(2, 0), none);
}
