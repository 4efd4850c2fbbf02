#include "Wembrel/events/EventCenter.h"

#include "NotchModelFixture.h"
#include "WembrelCore/events/EventKeys.h"

using namespace quendle;

namespace {

class EventCenterTest : public NotchModelTest {
protected:
    void SetUp() override
    {
        NotchModelTest::SetUp();
        center = std::make_unique<EventCenter>();
        center->attach(model.get(), &settings, &hotkeys);
        center->onPresent = [this] { ++presents; };
    }
    void TearDown() override
    {
        center.reset();
        NotchModelTest::TearDown();
    }
    AppEvent at(double seconds, const QString &kind = "vitals.hot", const QString &key = "k") const
    {
        return AppEvent{kind, "vitals", key, false, false, false, start.addMSecs(qint64(seconds * 1000))};
    }
    AlertCardModel plainCard() const
    {
        return AlertCardModel("c", AlertCardPlan{"bell", std::nullopt, std::nullopt, "#FFFFFF", "E", std::nullopt, "H", {}},
                              std::nullopt, {}, 1, 6, 5, std::nullopt);
    }

    std::unique_ptr<EventCenter> center;
    int presents = 0;
};

} // namespace

TEST_F(EventCenterTest, AnEarConfirmationRunsOutAtItsEnd)
{
    settings.setValue(Keys::eventsCoalesceSec, 10.0);
    center->didPresent(at(0), EventStyle::ear, 4);
    EXPECT_EQ(presents, 1);
    EXPECT_EQ(center->decide(at(3), std::nullopt, settings), EventDecision::coalesce(2));
    EXPECT_EQ(center->didCoalesce(at(3), 4), 2);
    EXPECT_EQ(center->earUntil(), at(7).date) << "a merge prolongs the ear";
    // At the end the state is cleared first: not merged, and rate-limited from the merge.
    EXPECT_EQ(center->decide(at(7), std::nullopt, settings), EventDecision::recordOnly());
    EXPECT_FALSE(center->visibleStyle());
}

TEST_F(EventCenterTest, CardsFollowTheNotch)
{
    center->didPresent(at(0), EventStyle::card, 6);
    EXPECT_FALSE(center->earUntil());
    EXPECT_EQ(center->didCoalesce(at(1), 6), 2);
    EXPECT_FALSE(center->earUntil()) << "a merge into a card leaves no ear end";

    ASSERT_TRUE(model->showAlert(plainCard()));
    EXPECT_EQ(presents, 1) << "the notch reports the card's presentation";
    model->clearAlert();
    EXPECT_FALSE(center->state().visible);
    EXPECT_EQ(center->state().lastShown.size(), 1);

    // With the panel open nothing reports a toast.
    open();
    presents = 0;
    center->didPresent(at(2), EventStyle::ear, 4);
    ASSERT_TRUE(model->showAlert(plainCard()));
    EXPECT_EQ(presents, 0);
}

TEST_F(EventCenterTest, CardKeysWhileThePointerRestsOnACard)
{
    int runs = 0;
    ASSERT_TRUE(model->showAlert(plainCard(), [&] {
        EXPECT_FALSE(model->alert()) << "the card goes before its action runs";
        ++runs;
    }));
    settings.setValue(Keys::eventKeyboardShortcuts, false);
    center->alertHover(true);
    EXPECT_FALSE(hotkeys.isBound(EventCenter::primaryKeyID));

    settings.setValue(Keys::eventKeyboardShortcuts, true);
    center->alertHover(true);
    ASSERT_TRUE(hotkeys.isBound(EventCenter::primaryKeyID));
    EXPECT_EQ(hotkeys.combo(EventCenter::primaryKeyID), (KeyCombo{36, KeyModifiers::command()}));
    EXPECT_EQ(hotkeys.combo(EventCenter::dismissKeyID), (KeyCombo{53, {}}));
    EXPECT_TRUE(hotkeys.press(EventCenter::primaryKeyID));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(hotkeys.isBound(EventCenter::primaryKeyID)) << "hiding the card unbinds";
    EXPECT_FALSE(hotkeys.isBound(EventCenter::dismissKeyID));

    // Without an action the key only removes the card; leaving unbinds.
    ASSERT_TRUE(model->showAlert(plainCard()));
    center->alertHover(true);
    center->alertHover(false);
    EXPECT_FALSE(hotkeys.isBound(EventCenter::dismissKeyID));
    center->alertHover(true);
    EXPECT_TRUE(hotkeys.press(EventCenter::primaryKeyID));
    EXPECT_FALSE(model->alert());

    // Replacing the card unbinds too.
    ASSERT_TRUE(model->showAlert(plainCard()));
    center->alertHover(true);
    ASSERT_TRUE(model->showAlert(plainCard()));
    EXPECT_FALSE(hotkeys.isBound(EventCenter::primaryKeyID));
}

TEST_F(EventCenterTest, MemoryStaysBounded)
{
    for (int i = 0; i < 2000; ++i)
        center->didPresent(at(i, "vitals.hot", QString::number(i)), EventStyle::card, 6);
    EXPECT_LE(center->state().lastShown.size(), 301);
}
