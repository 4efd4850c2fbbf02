#include "Wembrel/stepaway/StepAwaySheet.h"
#include "Wembrel/keepawake/KeepAwakeModule.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "WembrelCore/keepawake/KeepAwakeKeys.h"
#include "WembrelCore/keepawake/StepAwayKeys.h"
#include "WembrelCore/phone/PhoneKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace quendle {
namespace {

class StepAwaySheetTest : public ::testing::Test {
protected:
    StepAwaySheetTest()
    {
        // The Reminders check answers at once, on this thread.
        StepAwayPhoneStatus::Checks checks;
        checks.status = [this] { return answer; };
        checks.runOff = [](std::function<void()> work) { work(); };
        phone.setChecks(checks);
    }
    StepAwaySheetView::Host host()
    {
        StepAwaySheetView::Host h;
        h.stepAway = [this](bool silence) { steppedAway.append(silence); };
        h.sendTest = [this](const QString &, const QString &, std::function<void(std::optional<QString>)> done) {
            pendingTest = std::move(done);
        };
        return h;
    }
    // The check's answer and the redraw each come back through the event queue.
    void settle()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }

    MemoryUserDefaults defaults;
    SettingsStore settings { defaults };
    NotchModel model { settings };
    KeepAwakeModule module;
    StepAwayPhoneStatus phone;
    ReminderChannel::Status answer = ReminderChannel::Status::ready;
    QList<bool> steppedAway;
    std::function<void(std::optional<QString>)> pendingTest;
};

TEST_F(StepAwaySheetTest, TheQuestionIsAskedOnce)
{
    StepAwaySheetView sheet(&module, settings, &model, phone, host());
    EXPECT_TRUE(sheet.plan().asks);
    EXPECT_EQ(sheet.sizeHint().height(), 236);
    EXPECT_EQ(sheet.findChild<QWidget *>(QStringLiteral("stepAwayPhoneRow")), nullptr);

    sheet.declinePhone();
    settle();
    EXPECT_TRUE(settings.value(Keys::awayPhoneAsked));
    EXPECT_FALSE(sheet.plan().asks);
    EXPECT_EQ(sheet.plan().height, 244);
    EXPECT_NE(sheet.findChild<QWidget *>(QStringLiteral("stepAwayPhoneRow")), nullptr);
    EXPECT_EQ(sheet.findChild<QWidget *>(QStringLiteral("stepAwayAsk")), nullptr);
    EXPECT_FALSE(sheet.plan().phoneOn);
}

TEST_F(StepAwaySheetTest, TurningOnChecksRemindersAndOffKeepsTheAnswer)
{
    answer = ReminderChannel::Status::noPermission;
    StepAwaySheetView sheet(&module, settings, &model, phone, host());
    sheet.setPhoneAlerts(true);
    settle();
    EXPECT_TRUE(settings.value(Keys::awayPhoneAsked));
    EXPECT_TRUE(settings.value(Keys::phoneViaReminders));
    EXPECT_EQ(phone.status(), StepAway::PhoneStatus::noPermission);
    EXPECT_EQ(sheet.plan().phoneLine, QStringLiteral("Reminders access needed"));
    EXPECT_EQ(sheet.plan().link, QStringLiteral("Open Settings"));
    EXPECT_FALSE(sheet.plan().sendTestShown);

    sheet.setPhoneAlerts(false);
    settle();
    EXPECT_TRUE(settings.value(Keys::awayPhoneAsked));
    EXPECT_FALSE(sheet.plan().asks);
}

TEST_F(StepAwaySheetTest, TestResultStaysUntilTheSwitchIsClicked)
{
    settings.setValue(Keys::awayPhoneAsked, true);
    settings.setValue(Keys::phoneViaReminders, true);
    phone.setStatus(StepAway::PhoneStatus::ready);
    StepAwaySheetView sheet(&module, settings, &model, phone, host());
    ASSERT_TRUE(sheet.plan().sendTestShown);
    sheet.sendTest();
    settle();
    EXPECT_TRUE(sheet.sending());
    EXPECT_EQ(sheet.plan().sendTestTitle, QStringLiteral("Sending\u2026"));
    EXPECT_FALSE(sheet.plan().sendTestEnabled);
    ASSERT_TRUE(pendingTest);
    pendingTest(QStringLiteral("Telegram: bad token"));
    settle();
    EXPECT_FALSE(sheet.sending());
    EXPECT_EQ(sheet.plan().phoneLine, QStringLiteral("Telegram: bad token"));
    EXPECT_FALSE(sheet.plan().sendTestShown);

    // From the keyboard the shown result stays; a click clears it.
    StepAwaySheetView::applyPhoneAlerts(false, settings, phone);
    settle();
    EXPECT_EQ(sheet.testResult(), QStringLiteral("Telegram: bad token"));
    sheet.setPhoneAlerts(true);
    settle();
    EXPECT_FALSE(sheet.testResult());
    EXPECT_EQ(sheet.plan().phoneLine, QStringLiteral("Reminders allowed"));

    // An answer that comes after the sheet is gone changes nothing.
    sheet.sendTest();
    auto late = pendingTest;
    {
        auto gone = std::make_unique<StepAwaySheetView>(&module, settings, &model, phone, host());
        gone->sendTest();
        late = pendingTest;
    }
    late(std::nullopt);
}

TEST_F(StepAwaySheetTest, ReturnLocksWithTheStoredSilence)
{
    model.openDetail(QStringLiteral("keepAwake.stepAway"));
    StepAwaySheetView sheet(&module, settings, &model, phone, host());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&sheet, &enter);
    settings.setValue(Keys::awaySilence, false);
    sheet.findChild<QAbstractButton *>(QStringLiteral("stepAway.lock"))->click();
    EXPECT_EQ(steppedAway, (QList<bool> { true, false }));
    EXPECT_FALSE(model.detail());
}

TEST_F(StepAwaySheetTest, LidButtonWaitsWhileInstallingAndFocusFollowsThePlan)
{
    KeepAwakePreviewState state;
    state.helper = HelperState::installing;
    state.showIn(module);
    StepAwaySheetView sheet(&module, settings, &model, phone, host());
    auto *lid = sheet.findChild<QAbstractButton *>(QStringLiteral("stepAway.allowLid"));
    ASSERT_NE(lid, nullptr);
    EXPECT_EQ(lid->toolTip(), QStringLiteral("The system asks for your administrator password one time"));
    EXPECT_FALSE(lid->isEnabled());
    EXPECT_FALSE(sheet.plan().lidButtonEnabled);

    QStringList ids;
    for (QWidget *w : sheet.findChildren<QWidget *>())
        if (PanelFocusable *f = PanelFocusable::of(w))
            ids << f->id();
    ids.sort();
    EXPECT_EQ(ids,
        (QStringList { "stepAway.allowLid", "stepAway.askNo", "stepAway.askYes", "stepAway.cancel", "stepAway.lock",
            "stepAway.silence" }));

    state.helper = HelperState::ready;
    state.showIn(module);
    settle();
    EXPECT_EQ(sheet.findChild<QAbstractButton *>(QStringLiteral("stepAway.allowLid")), nullptr);
    EXPECT_NE(sheet.findChild<QWidget *>(QStringLiteral("stepAway.lidAllowed")), nullptr);
}

} // namespace
} // namespace quendle
