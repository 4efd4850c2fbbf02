#include "Wembrel/keepawake/ClosedLidSafetyCard.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "WembrelCore/keepawake/KeepAwakeKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace quendle {
namespace {

class ClosedLidSafetyCardTest : public ::testing::Test {
protected:
    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    NotchModel model{settings};
};

TEST_F(ClosedLidSafetyCardTest, WritesChangeOneFieldAndRedraw)
{
    settings.setValue(Keys::keepAwakeGuardrails, GuardrailPolicy{25, false});
    ClosedLidSafetyCard card(settings, nullptr, &model);
    card.setCharging(true);
    EXPECT_EQ(settings.value(Keys::keepAwakeGuardrails), (GuardrailPolicy{25, true}));
    card.chooseFloor(10);
    EXPECT_EQ(settings.value(Keys::keepAwakeGuardrails), (GuardrailPolicy{10, true}));
    QCoreApplication::processEvents();
    EXPECT_EQ(card.plan().rows.at(0).title, QStringLiteral("Stop at 10% battery"));
    EXPECT_EQ(card.plan().rows.at(2).switchOn, true);
}

TEST_F(ClosedLidSafetyCardTest, KeyboardActivationCyclesStoredValues)
{
    settings.setValue(Keys::keepAwakeGuardrails, GuardrailPolicy{3, true});
    settings.setValue(Keys::keepAwakeLidHours, 8.0);
    ClosedLidSafetyCard card(settings, nullptr, &model);
    card.setHelper(HelperState::ready);
    card.activate(ClosedLidSafetyCardPlan::RowKind::battery);
    card.activate(ClosedLidSafetyCardPlan::RowKind::longestRun);
    card.activate(ClosedLidSafetyCardPlan::RowKind::sleepWins);
    EXPECT_EQ(settings.value(Keys::keepAwakeGuardrails), (GuardrailPolicy{10, true}));
    EXPECT_EQ(settings.value(Keys::keepAwakeLidHours), 1.0);
    EXPECT_FALSE(settings.value(Keys::keepAwakeSleepWins));
}

TEST_F(ClosedLidSafetyCardTest, RowsAndFocusFollowTheHelper)
{
    ClosedLidSafetyCard card(settings, nullptr, &model);
    card.resize(420, 400);
    const auto focusIDs = [&card] {
        QStringList ids;
        for (QWidget *w : card.findChildren<QWidget *>())
            if (PanelFocusable *f = PanelFocusable::of(w))
                ids << f->id();
        ids.sort();
        return ids;
    };
    EXPECT_EQ(card.findChildren<QWidget *>(QRegularExpression(QStringLiteral("^safetyRow\\."))).size(), 4);
    EXPECT_EQ(focusIDs(), (QStringList{"keepAwake.rulesLink", "keepAwake.safety.2", "keepAwake.safety.4",
                                       "keepAwake.safety.5"}));
    card.setHelper(HelperState::ready);
    const auto rows = card.findChildren<QWidget *>(QRegularExpression(QStringLiteral("^safetyRow\\.")));
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows.first()->height(), 44);
    EXPECT_TRUE(focusIDs().contains(QStringLiteral("keepAwake.safety.6")));

    card.openRules();
    EXPECT_EQ(model.detail(), std::optional<QString>(QStringLiteral("keepAwake.rules")));
}

} // namespace
} // namespace quendle
