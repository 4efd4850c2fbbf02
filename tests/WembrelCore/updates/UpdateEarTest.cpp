#include "WembrelCore/updates/UpdateEar.h"

#include "WembrelCore/ears/EarWidth.h"
#include "WembrelCore/vitals/VitalsAlertText.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(UpdateEarEvent, LabelFitsTheEarWidth)
{
    EXPECT_EQ(UpdateEarEvent::make("2.1", points(EarWidth::compact)).leftText, QStringLiteral("Update"));
    EXPECT_EQ(UpdateEarEvent::make("2.1", points(EarWidth::wide)).leftText, QStringLiteral("Update ready"));
    const UpdateEarEvent event = UpdateEarEvent::make("2.1", points(EarWidth::wide));
    EXPECT_EQ(event.kind + u'.' + event.key, UpdateEarEvent::earID());
    EXPECT_EQ(event.body, QStringLiteral("Quendle 2.1"));
    EXPECT_EQ(event.rightText, QStringLiteral("2.1"));
}

TEST(VitalsAlertText, FirstCandidateThatFitsElseTheLast)
{
    // "Update ready" needs 12 × 6.2 = 74.4 points besides 20 of padding.
    EXPECT_EQ(VitalsAlertText::fit({"Update ready", "Update"}, 94.5), QStringLiteral("Update ready"));
    EXPECT_EQ(VitalsAlertText::fit({"Update ready", "Update"}, 94.3), QStringLiteral("Update"));
    EXPECT_EQ(VitalsAlertText::fit({"Update ready", "Update"}, 10), QStringLiteral("Update"));
    EXPECT_EQ(VitalsAlertText::fit({}, 200), QString());
}

TEST(UpdateWindowPlacement, MovesWindowsOutFromUnderThePanel)
{
    const QRectF visible(0, 25, 1440, 875); // bottom at 900
    // Limit: 25 + 300 + 72 = 397.
    EXPECT_EQ(UpdateWindowPlacement::clearOfNotch(QRectF(100, 80, 600, 400), visible, 300), QPointF(100, 397));
    EXPECT_EQ(UpdateWindowPlacement::clearOfNotch(QRectF(100, 80, 600, 503), visible, 300), QPointF(100, 397));
    EXPECT_EQ(UpdateWindowPlacement::clearOfNotch(QRectF(100, 80, 600, 504), visible, 300), std::nullopt);
    EXPECT_EQ(UpdateWindowPlacement::clearOfNotch(QRectF(100, 397, 600, 400), visible, 300), std::nullopt);
}
