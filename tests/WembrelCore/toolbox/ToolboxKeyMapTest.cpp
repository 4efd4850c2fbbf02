#include "WembrelCore/toolbox/ToolboxKeyMap.h"

#include <gtest/gtest.h>

#include <Qt>

using namespace quendle;

TEST(ToolboxKeys, RecentToolsAndSearch)
{
    using A = ToolboxKeys::Action;
    struct Row {
        const char *characters;
        bool command;
        bool editing;
        bool launcher;
        int recents;
        std::optional<A> action;
    };
    const Row rows[] = {
        {"3", true, false, true, 2, std::nullopt},
        {"3", true, false, true, 3, A::openRecent(3)},
        {"5", true, false, true, 9, std::nullopt},
        {"0", true, false, true, 9, std::nullopt},
        {"+2", true, false, true, 2, A::openRecent(2)},
        {"-1", true, false, true, 2, std::nullopt},
        {"1", true, true, true, 2, A::openRecent(1)},
        {"+", true, false, true, 2, std::nullopt},
        {"1a", true, false, true, 2, std::nullopt},
        {"", true, false, true, 2, std::nullopt},
        {"99999999999999999999", true, false, true, 2, std::nullopt},
        {"1", true, false, false, 2, std::nullopt},
        {"/", false, false, true, 0, A::search()},
        {"/", false, true, true, 0, std::nullopt},
        {"/", true, false, true, 4, std::nullopt},
        {"/", false, false, false, 0, std::nullopt},
        {"1", false, false, true, 4, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.characters << (row.command ? " with command" : ""));
        EXPECT_EQ(ToolboxKeys::action(QString::fromUtf8(row.characters), row.command, row.editing, row.launcher,
                                      row.recents),
                  row.action);
    }
}

TEST(CodeKeys, OpenAndBack)
{
    using A = CodeKeys::Action;
    struct Row {
        const char *name;
        QString characters;
        bool command;
        bool editing;
        bool list;
        bool focused;
        bool backByArrow;
        std::optional<A> action;
    };
    const Row rows[] = {
        {"right on a focused row", CodeKeys::right, false, false, true, true, false, A::open},
        {"right without focus", CodeKeys::right, false, false, true, false, false, std::nullopt},
        {"escape on the list", CodeKeys::escape, false, false, true, true, true, std::nullopt},
        {"escape on the detail", CodeKeys::escape, false, false, false, false, false, A::back},
        {"left on the detail, arrow allowed", CodeKeys::left, false, false, false, false, true, A::back},
        {"left on the detail, arrow not allowed", CodeKeys::left, false, false, false, false, false, std::nullopt},
        {"with command", CodeKeys::escape, true, false, false, false, true, std::nullopt},
        {"while editing text", CodeKeys::right, false, true, true, true, true, std::nullopt},
        {"another key", QStringLiteral("x"), false, false, false, false, true, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CodeKeys::action(row.characters, row.command, row.editing, row.list, row.focused, row.backByArrow),
                  row.action);
    }
}

TEST(CodeKeys, CharactersOfQtKeyEvents)
{
    EXPECT_EQ(CodeKeys::characters(Qt::Key_Right, QString()), CodeKeys::right);
    EXPECT_EQ(CodeKeys::characters(Qt::Key_Left, QString()), CodeKeys::left);
    EXPECT_EQ(CodeKeys::characters(Qt::Key_Escape, QString(QChar(0x1B))), CodeKeys::escape);
    EXPECT_EQ(CodeKeys::characters(Qt::Key_Slash, QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(CodeKeys::action(CodeKeys::characters(Qt::Key_Right, QString()), false, false, true, true, false),
              CodeKeys::Action::open);
}
