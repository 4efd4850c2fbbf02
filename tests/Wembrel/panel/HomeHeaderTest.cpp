#include "PanelFixture.h"

#include "Wembrel/panel/HomeEditControls.h"
#include "Wembrel/panel/HomeStatusChips.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/tokens/DSColor.h"
#include "WembrelCore/home/HomeKeys.h"

#include <QAbstractButton>

using namespace quendle;

namespace {

QStringList homeHeaderTexts(const HomeEditControls *controls)
{
    QStringList texts;
    for (const auto &item : controls->items())
        texts.append(item.text);
    return texts;
}

} // namespace

TEST_F(PanelTest, ResetTakesTwoPressesAndLapsesAfterThreeSeconds)
{
    model->setHomeEditing();
    const QStringList mine{QStringLiteral("clock")};
    settings.setValue(Keys::homeWidgets, mine);
    auto *controls = show(new HomeEditControls(context()));
    EXPECT_EQ(homeHeaderTexts(controls), (QStringList{"Reset", "plus", "Done"}));

    // One press arms; three seconds later it is plain again and nothing was written.
    controls->pressReset();
    EXPECT_EQ(homeHeaderTexts(controls).first(), QStringLiteral("Reset Home?"));
    scheduler.advance(3);
    EXPECT_FALSE(controls->confirmReset());
    EXPECT_EQ(homeHeaderTexts(controls).first(), QStringLiteral("Reset"));
    EXPECT_EQ(settings.value(Keys::homeWidgets), mine);

    // Two presses within the window put the defaults back.
    controls->pressReset();
    scheduler.advance(2.5);
    controls->pressReset();
    EXPECT_FALSE(controls->confirmReset());
    EXPECT_EQ(settings.value(Keys::homeWidgets), Keys::homeWidgets.defaultValue);
}

TEST_F(PanelTest, GalleryHidesResetAndLeavingEditModeWithdrawsTheConfirmation)
{
    model->setHomeEditing();
    auto *controls = show(new HomeEditControls(context()));
    controls->pressReset();
    model->setHomeGalleryOpen(true);
    EXPECT_EQ(homeHeaderTexts(controls), (QStringList{"xmark", "Done"}));
    model->setHomeGalleryOpen(false);
    EXPECT_EQ(homeHeaderTexts(controls).first(), QStringLiteral("Reset Home?"));

    controls->buttons().constLast()->click(); // Done
    EXPECT_FALSE(model->homeEditing());
    EXPECT_FALSE(controls->confirmReset());
    EXPECT_EQ(homeHeaderTexts(controls), QStringList{"slider.horizontal.3"});
    model->setHomeEditing();
    EXPECT_EQ(homeHeaderTexts(controls).first(), QStringLiteral("Reset"));
}

TEST_F(PanelTest, NotificationsPillOpensTheInboxAsItsHeroSource)
{
    int unread = 0;
    hooks.unreadAlerts = [&unread] { return unread; };
    auto *chips = show(new HomeStatusChips(context()));
    HomeHeaderPill *pill = chips->notificationsPill();
    EXPECT_EQ(pill->label()->text(), QStringLiteral("All quiet"));
    EXPECT_EQ(pill->tint(), DS::Color::secondary);
    EXPECT_EQ(pill->button()->accessibleName(), QStringLiteral("All quiet. Open Notifications"));
    EXPECT_EQ(chips->updatePill(), nullptr);
    EXPECT_TRUE(chips->contributedChips().isEmpty());

    unread = 2;
    hooks.updateVersion = [] { return std::optional<QString>(QStringLiteral("2.0")); };
    chips->refresh();
    pill = chips->notificationsPill();
    EXPECT_EQ(pill->label()->text(), QStringLiteral("2 new"));
    EXPECT_EQ(pill->tint(), DS::Color::primary);
    ASSERT_NE(chips->updatePill(), nullptr);
    EXPECT_EQ(chips->updatePill()->button()->toolTip(), QStringLiteral("Quendle 2.0 is ready"));
    EXPECT_TRUE(chips->updatePill()->filled());

    pill->button()->click();
    EXPECT_EQ(model->detail(), QStringLiteral("inbox"));
    EXPECT_EQ(model->detailSource(), QStringLiteral("inbox"));
}
