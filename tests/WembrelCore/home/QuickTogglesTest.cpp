#include "WembrelCore/home/QuickToggles.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(QuickToggles, DesktopShownReadsAnyStoredType)
{
    const QList<std::pair<QVariant, bool>> cases{
        {QVariant(), true},
        {QVariant(false), false},
        {QVariant(true), true},
        {QVariant(0), false},
        {QVariant(2.5), true},
        {QVariant(0.0), false},
        {QVariant("NO"), false},
        {QVariant("False"), false},
        {QVariant("0"), false},
        {QVariant("off"), true},
        {QVariant(QStringList{"x"}), true},
    };
    for (const auto &[value, shown] : cases)
        EXPECT_EQ(QuickToggles::desktopShown(value), shown) << value.toString().toStdString();
}
