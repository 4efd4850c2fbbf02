#include "ClosedLidKit/LidHoldPolicy.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace quendle {
namespace {

const QDateTime policyT0(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

TEST(LidHoldPolicy, StartAndRenewNeverPassTheDeadline)
{
    const LidHold h = LidHoldPolicy::start(LidHoldTerms(300, 3600, 20), policyT0);
    EXPECT_EQ(h, (LidHold{policyT0, policyT0.addSecs(300), policyT0.addSecs(3600), 300, 20}));

    const LidHold shortDeadline = LidHoldPolicy::start(LidHoldTerms(900, 60, 5), policyT0);
    EXPECT_EQ(shortDeadline.leaseUntil, policyT0.addSecs(60));
    EXPECT_EQ(shortDeadline.deadline, policyT0.addSecs(60));

    EXPECT_EQ(LidHoldPolicy::renew(h, policyT0.addSecs(100)).leaseUntil, policyT0.addSecs(400));
    const LidHold late = LidHoldPolicy::renew(h, policyT0.addSecs(3500));
    EXPECT_EQ(late.leaseUntil, policyT0.addSecs(3600));
    EXPECT_EQ(late.deadline, h.deadline);
    EXPECT_EQ(late.startedAt, h.startedAt);
}

TEST(LidHoldPolicy, CheckAppliesTheFirstRuleThatStops)
{
    const LidHold h = LidHoldPolicy::start(LidHoldTerms(300, 3600, 20), policyT0);
    const auto none = std::optional<LidStopReason>();
    struct Case {
        const char *name;
        qint64 at;
        std::optional<LidBattery> battery;
        ThermalLevel thermal;
        std::optional<LidStopReason> want;
    };
    const Case cases[] = {
        {"fresh", 10, LidBattery{80, false, false}, ThermalLevel::nominal, none},
        {"at the lease", 300, std::nullopt, ThermalLevel::nominal, LidStopReason::leaseLapsed},
        {"at the deadline, lease gone too", 3600, std::nullopt, ThermalLevel::nominal, LidStopReason::deadline},
        {"deadline beats heat", 3600, std::nullopt, ThermalLevel::critical, LidStopReason::deadline},
        {"serious is allowed", 10, std::nullopt, ThermalLevel::serious, none},
        {"critical", 10, std::nullopt, ThermalLevel::critical, LidStopReason::thermal},
        {"heat beats battery", 10, LidBattery{1, false, false}, ThermalLevel::critical, LidStopReason::thermal},
        {"at the floor", 10, LidBattery{20, false, false}, ThermalLevel::nominal, none},
        {"below the floor", 10, LidBattery{19, false, false}, ThermalLevel::nominal, LidStopReason::battery},
        {"below the floor on AC only", 10, LidBattery{19, false, true}, ThermalLevel::nominal, LidStopReason::battery},
        {"below the floor, charging", 10, LidBattery{19, true, false}, ThermalLevel::nominal, none},
        {"no percent", 10, LidBattery{std::nullopt, false, false}, ThermalLevel::nominal, none},
        {"battery beats the lease", 400, LidBattery{3, false, false}, ThermalLevel::nominal, LidStopReason::battery},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LidHoldPolicy::check(h, policyT0.addSecs(c.at), c.battery, c.thermal), c.want) << c.name;
    EXPECT_TRUE(LidHoldPolicy::restoreOnLaunch(true));
    EXPECT_FALSE(LidHoldPolicy::restoreOnLaunch(false));
}

} // namespace
} // namespace quendle
