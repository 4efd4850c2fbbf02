#include "WembrelCore/app/LaunchAtLogin.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

class FakeLoginItems : public LoginItemService {
public:
    Status current = Status::notRegistered;
    std::optional<QString> failure;

    Status status() override { return current; }
    std::optional<QString> registerItem() override
    {
        if (failure)
            return failure;
        current = Status::enabled;
        return std::nullopt;
    }
    std::optional<QString> unregisterItem() override
    {
        current = Status::notRegistered;
        return std::nullopt;
    }
};

struct LaunchAtLoginTest : ::testing::Test {
    FakeLoginItems service;
    LaunchAtLogin model{service};
    QList<std::function<void()>> pending;

    LaunchAtLoginTest()
    {
        model.runInBackground = [this](std::function<void()> task) { pending.append(std::move(task)); };
    }
    // Runs one parked request and delivers its answer.
    void finish(qsizetype index)
    {
        pending.takeAt(index)();
        QCoreApplication::sendPostedEvents();
    }
};

} // namespace

TEST_F(LaunchAtLoginTest, SwitchMovesAtOnceAndFallsBackOnFailure)
{
    EXPECT_FALSE(model.isEnabled());
    service.failure = u"not allowed"_s;
    model.setEnabled(true);
    EXPECT_EQ(model.isEnabled(), true);
    finish(0);
    EXPECT_EQ(model.isEnabled(), false);
    EXPECT_EQ(model.error(), u"Could not change the login item: not allowed"_s);

    service.failure.reset();
    model.setEnabled(true);
    EXPECT_FALSE(model.error()) << "a new change clears the old error";
    finish(0);
    EXPECT_EQ(model.isEnabled(), true);
}

TEST_F(LaunchAtLoginTest, OnlyTheNewestRequestIsApplied)
{
    model.setEnabled(true);
    model.setEnabled(false);
    finish(1);
    EXPECT_EQ(model.isEnabled(), false);
    finish(0); // the older answer arrives late and is dropped
    EXPECT_EQ(model.isEnabled(), false);

    service.current = LoginItemService::Status::requiresApproval;
    model.setEnabled(true);
    model.refresh();
    finish(1);
    finish(0);
    EXPECT_EQ(model.isEnabled(), false) << "the refresh decides; approval pending reads as off";
    EXPECT_FALSE(model.error());

    int notified = 0;
    QObject::connect(&model, &LaunchAtLogin::errorChanged, [&] { ++notified; });
    model.setError(std::nullopt);
    EXPECT_EQ(notified, 0);
}
