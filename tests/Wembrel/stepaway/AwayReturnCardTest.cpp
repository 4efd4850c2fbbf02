#include "FakeNotchScheduler.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelScrollArea.h"
#include "Wembrel/stepaway/AwayReturnCard.h"
#include "DesignSystem/forms/ClipKindViews.h"
#include "WembrelCore/notch/NotchGeometry.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace quendle {
namespace {

AwayTimeline returnCardTimeline(int rows)
{
    const QDateTime start(QDate(2026, 3, 2), QTime(14, 0), QTimeZone::utc());
    AwayTimeline timeline;
    timeline.startedAt = start;
    timeline.endedAt = start.addSecs(3600);
    for (int i = 0; i < rows; ++i)
        timeline.entries.append({i, AwayTimeline::Glyph::finished, QStringLiteral("Agent %1").arg(i),
                                 QStringLiteral("project"), start.addSecs(60 * i), i == 1});
    return timeline;
}

class AwayReturnCardTest : public ::testing::Test {
protected:
    AwayReturnCardTest()
    {
        NotchLayoutConfig config;
        model.setMetrics(NotchGeometry::metrics(QRectF(0, 0, 1920, 1080), std::nullopt, std::nullopt, 0, config));
    }
    QList<QWidget *> rows(const QWidget &card) const
    {
        return card.findChildren<QWidget *>(QRegularExpression(QStringLiteral("^awayReturnRow\\.")));
    }
    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    NotchModel model{settings};
    FakeNotchScheduler scheduler;
};

TEST_F(AwayReturnCardTest, ScrollsOnlyWhenRowsOutgrowTheLimit)
{
    const double notch = model.metrics().notchSize.height();
    model.setPanelLimits(0, std::nullopt, notch + 32 + 300);
    AwayReturnCard card(nullptr, model, scheduler);
    card.setTimeline(returnCardTimeline(5));
    EXPECT_EQ(card.scrollArea(), nullptr);
    EXPECT_EQ(rows(card).size(), 5);
    EXPECT_EQ(card.sizeHint().height(), 248);
    EXPECT_EQ(card.findChildren<DSKindBadge *>().size(), 1);

    card.setTimeline(returnCardTimeline(6));
    ASSERT_NE(card.scrollArea(), nullptr);
    EXPECT_EQ(card.scrollArea()->height(), 220);
    EXPECT_EQ(rows(card).size(), 6);

    // A limit under the notch leaves one scrolled row.
    model.setPanelLimits(0, std::nullopt, notch);
    ASSERT_NE(card.scrollArea(), nullptr);
    EXPECT_EQ(card.scrollArea()->height(), 44);
    EXPECT_EQ(card.sizeHint().height(), 72);
}

} // namespace
} // namespace quendle
