#include "WembrelCore/runtime/RuntimeText.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(RuntimeText, MoreCountsProjectsBeforeRows)
{
    EXPECT_EQ(RuntimeText::more(1, 9), QStringLiteral("+1 more project"));
    EXPECT_EQ(RuntimeText::more(3, 9), QStringLiteral("+3 more projects"));
    EXPECT_EQ(RuntimeText::more(0, 4), QStringLiteral("+4 more"));
    EXPECT_EQ(RuntimeText::more(-1, 2), QStringLiteral("+2 more"));
}
