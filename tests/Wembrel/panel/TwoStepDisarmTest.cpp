#include "FakeNotchScheduler.h"

#include "Wembrel/panel/TwoStepDisarm.h"
#include "WembrelCore/notch/NotchClock.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace quendle {

namespace {

// A host armed by string value, every value on its own stop "stop.<value>".
class TwoStepDisarmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NotchClock::setPinned(QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC));
        content.show();
    }
    void TearDown() override { NotchClock::setPinned(std::nullopt); }

    TwoStepDisarm<QString> *attach(std::function<QString(const QString &)> stop = [](const QString &v) {
        return QStringLiteral("stop.") + v;
    })
    {
        TwoStepDisarm<QString>::Binding b;
        b.get = [this] { return armed; };
        b.set = [this](const std::optional<QString> &v) { armed = v; };
        return new TwoStepDisarm<QString>(&content, b, std::move(stop), focus, &scheduler);
    }
    // The host's press: arms, or acts and clears.
    void press(TwoStepDisarm<QString> *d, const QString &value)
    {
        if (armed == value) {
            ++acted;
            armed.reset();
        } else {
            armed = value;
        }
        d->armedChanged();
    }

    QWidget content;
    PanelFocusState focus;
    FakeNotchScheduler scheduler;
    std::optional<QString> armed;
    int acted = 0;
};

} // namespace

TEST_F(TwoStepDisarmTest, TimesOutAfterThreeSecondsFromTheLatestArm)
{
    auto *d = attach();
    press(d, QStringLiteral("a"));
    scheduler.advance(2);
    EXPECT_EQ(armed, QStringLiteral("a"));
    // Arming B gives B a full three seconds.
    press(d, QStringLiteral("b"));
    scheduler.advance(2.5);
    EXPECT_EQ(armed, QStringLiteral("b"));
    // The same value again is no change: the running wait is not restarted.
    d->armedChanged();
    scheduler.advance(0.6);
    EXPECT_EQ(armed, std::nullopt);
    EXPECT_FALSE(d->hasPendingTimeout());
}

TEST_F(TwoStepDisarmTest, SecondPressActsOnceAndTheWaitNeverClearsLater)
{
    auto *d = attach();
    press(d, QStringLiteral("a"));
    scheduler.advance(1);
    press(d, QStringLiteral("a"));
    EXPECT_EQ(acted, 1);
    EXPECT_FALSE(d->hasPendingTimeout());
    press(d, QStringLiteral("c"));
    scheduler.advance(2.5); // the first wait would have fired here
    EXPECT_EQ(armed, QStringLiteral("c"));
}

TEST_F(TwoStepDisarmTest, FocusLeavingTheArmedStopDisarms)
{
    auto *d = attach();
    focus.setId(QStringLiteral("stop.a"));
    press(d, QStringLiteral("a")); // armed from the keyboard on its own stop
    focus.setVisible(true);
    EXPECT_EQ(armed, QStringLiteral("a"));
    focus.setId(QStringLiteral("stop.b"));
    EXPECT_EQ(armed, std::nullopt);
    EXPECT_FALSE(d->hasPendingTimeout());

    press(d, QStringLiteral("b"));
    focus.setId(std::nullopt);
    EXPECT_EQ(armed, std::nullopt);
}

TEST_F(TwoStepDisarmTest, SharedStopKeepsAnyArmedValue)
{
    auto *d = attach([](const QString &) { return QStringLiteral("inbox.clear"); });
    focus.setId(QStringLiteral("inbox.clear"));
    press(d, QStringLiteral("unread"));
    press(d, QStringLiteral("all"));
    focus.setId(QStringLiteral("inbox.clear")); // no change, nothing sent
    EXPECT_EQ(armed, QStringLiteral("all"));
}

TEST_F(TwoStepDisarmTest, DisappearingKeepsTheValueAndANewSubscriberJudgesIt)
{
    auto *d = attach();
    press(d, QStringLiteral("a"));
    content.hide();
    EXPECT_FALSE(d->hasPendingTimeout());
    scheduler.advance(5);
    EXPECT_EQ(armed, QStringLiteral("a"));

    // Focus sits elsewhere: a new modifier receives that value first and disarms.
    focus.setId(QStringLiteral("stop.z"));
    armed = QStringLiteral("a");
    QWidget again;
    TwoStepDisarm<QString>::Binding b;
    b.get = [this] { return armed; };
    b.set = [this](const std::optional<QString> &v) { armed = v; };
    new TwoStepDisarm<QString>(&again, b, [](const QString &v) { return QStringLiteral("stop.") + v; }, focus,
                               &scheduler);
    EXPECT_EQ(armed, std::nullopt);
}

TEST_F(TwoStepDisarmTest, BoolForm)
{
    bool flag = false;
    auto *d = twoStepDisarm(&content, [&] { return flag; }, [&](bool on) { flag = on; }, QStringLiteral("shelf.clear"),
                            focus, &scheduler);
    flag = true;
    d->armedChanged();
    scheduler.advance(3);
    EXPECT_FALSE(flag);

    flag = true;
    d->armedChanged();
    focus.setId(QStringLiteral("shelf.clear"));
    EXPECT_TRUE(flag);
    focus.setId(QStringLiteral("shelf.other"));
    EXPECT_FALSE(flag);
}

} // namespace quendle
