#include "Wembrel/app/NotchScreenChoice.h"

#include <gtest/gtest.h>

using namespace quendle;
using S = NotchScreenChoice::Screen;

TEST(NotchScreenChoiceTest, OneWindowOnTheChosenScreen)
{
    const QList<S> laptopAndExternalMain{{true, false}, {false, true}};
    const QList<S> externalOnly{{false, true}};
    struct Case {
        const char *name;
        QList<S> screens;
        DisplayChoice display;
        bool island;
        std::optional<qsizetype> expected;
    };
    const QList<Case> cases{
        {"no screens", {}, DisplayChoice::main, true, std::nullopt},
        {"main, island off: the notched screen", laptopAndExternalMain, DisplayChoice::main, false, 0},
        {"main, island on: the external main screen", laptopAndExternalMain, DisplayChoice::main, true, 1},
        {"built-in: the notched screen", laptopAndExternalMain, DisplayChoice::builtIn, false, 0},
        {"no notch, island off: none", externalOnly, DisplayChoice::main, false, std::nullopt},
        {"no notch, island on: the main screen", externalOnly, DisplayChoice::builtIn, true, 0},
        {"no main screen: the first", {{false, false}, {false, false}}, DisplayChoice::main, true, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NotchScreenChoice::choose(c.screens, c.display, c.island), c.expected) << c.name;
}
