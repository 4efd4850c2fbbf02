#include "Wembrel/events/EventSnapshots.h"

#include "DesignSystem/controls/AlertCard.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace quendle;

// Every card the plans word renders at its size, and the card says what its plan says.
TEST(EventSnapshotsTest, PlannedCardsRenderWithTheirTexts)
{
    registerEventSnapshots();
    const auto plans = eventSnapshotPlans();
    int rendered = 0;
    for (const SnapshotEntry &entry : SnapshotCatalogue::entries()) {
        if (!entry.name.startsWith(u"events/"))
            continue;
        std::unique_ptr<QWidget> root(entry.make());
        const QImage image = SnapshotCatalogue::render(root.get(), entry.size, 1.0, entry.backdrop);
        EXPECT_EQ(image.size(), entry.size) << entry.name.toStdString();
        auto *card = root->findChild<AlertCard *>();
        ASSERT_NE(card, nullptr) << entry.name.toStdString();
        EXPECT_LE(card->geometry().right(), entry.size.width()) << entry.name.toStdString();
        ++rendered;
        for (const auto &[name, plan] : plans) {
            if (entry.name == QStringLiteral("events/card-") + name) {
                EXPECT_TRUE(card->accessibleName().contains(plan.headline)) << entry.name.toStdString();
            }
        }
    }
    EXPECT_EQ(rendered, plans.size() + 1);
}
