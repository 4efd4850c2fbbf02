#include "WembrelCore/notch/AlertCardSize.h"
#include "WembrelCore/settings/SettingCodec.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(AlertCardSize, EffectiveSizeAndStoredForm)
{
    using S = AlertCardSize;
    EXPECT_EQ(effective(S::compact, 0), S::compact);
    EXPECT_EQ(effective(S::compact, -1), S::compact);
    EXPECT_EQ(effective(S::regular, 0), S::regular);
    EXPECT_EQ(effective(S::compact, 1), S::regular);
    EXPECT_EQ(effective(S::regular, 5), S::regular);

    EXPECT_EQ(title(S::regular), QStringLiteral("Regular"));
    EXPECT_EQ(title(S::compact), QStringLiteral("Compact"));
    EXPECT_EQ(enumFromName<S>(u"compact"), S::compact);
    EXPECT_FALSE(enumFromName<S>(u"Compact").has_value());
    EXPECT_FALSE(SettingCodec<S>::fromJson(QJsonValue(QStringLiteral("large"))).has_value());
}

TEST(AlertCardSize, MetricsAndHeights)
{
    const auto regular = AlertCardMetrics::forSize(AlertCardSize::regular);
    const auto compact = AlertCardMetrics::forSize(AlertCardSize::compact);
    EXPECT_EQ(regular, (AlertCardMetrics{560, 88, 44, true, 32}));
    EXPECT_EQ(compact, (AlertCardMetrics{400, 32, 32, false, 32}));
    EXPECT_EQ(regular, AlertCardMetrics::forSize(AlertCardSize::regular));
    EXPECT_NE(regular, compact);

    EXPECT_DOUBLE_EQ(regular.cardHeight(32), 152);
    EXPECT_DOUBLE_EQ(compact.cardHeight(32), 96);
    EXPECT_DOUBLE_EQ(compact.cardHeight(0), 64);
    EXPECT_DOUBLE_EQ(AlertCardMetrics::forSize(effective(AlertCardSize::compact, 1)).cardHeight(32), 152);
}
