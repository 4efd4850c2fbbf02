#include "WembrelCore/keepawake/PowerSupplyFacts.h"
#include "WembrelCore/vitals/BatteryState.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(PowerSupplyFacts, UPowerDevicesBecomeDescriptions)
{
    const QVariantMap linePower{{"Type", 1u}, {"PowerSupply", true}, {"Online", true}};
    const QVariantMap mouse{{"Type", 5u}, {"PowerSupply", false}, {"Percentage", 40.0}};
    const QVariantMap ups{{"Type", 3u}, {"PowerSupply", true}, {"Percentage", 90.0}};
    const QVariantMap bat{{"Type", 2u},     {"PowerSupply", true}, {"IsPresent", true},
                          {"Energy", 30.5}, {"EnergyFull", 61.0},  {"Percentage", 50.0},
                          {"State", 1u},    {"TimeToFull", qint64(1800)}, {"TimeToEmpty", qint64(0)}};
    const auto out = PowerSupplyFacts::fromUPower(false, {linePower, mouse, ups, bat});
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[0].value("Type"), QStringLiteral("UPS"));
    EXPECT_EQ(out[1].value("Type"), QStringLiteral("InternalBattery"));
    EXPECT_EQ(PowerSources::reading(out), (BatteryReading{50, true, true}));
    const auto state = BatteryState::parse(out);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->minutesToFull, 30);
    EXPECT_EQ(state->minutesToEmpty, std::nullopt);

    // Full on battery power; without energy figures the percentage stands in.
    const QVariantMap full{{"Type", 2u}, {"PowerSupply", true}, {"Percentage", 100.0}, {"State", 4u}};
    EXPECT_EQ(PowerSources::reading(PowerSupplyFacts::fromUPower(true, {full})), (BatteryReading{100, false, false}));
    EXPECT_TRUE(BatteryState::parse(PowerSupplyFacts::fromUPower(true, {full}))->isCharged);
    // Full on mains power counts as charging.
    EXPECT_EQ(PowerSources::reading(PowerSupplyFacts::fromUPower(false, {full})), (BatteryReading{100, true, true}));

    // An empty battery bay is not a battery; a desktop has none.
    QVariantMap absent = bat;
    absent.insert("IsPresent", false);
    EXPECT_TRUE(PowerSupplyFacts::fromUPower(false, {absent}).isEmpty());
    EXPECT_EQ(PowerSources::reading(PowerSupplyFacts::fromUPower(false, {linePower})),
              (BatteryReading{std::nullopt, true, true}));
}

TEST(PowerSupplyFacts, LidSleepFollowsLogindsHandlers)
{
    struct Case {
        const char *name;
        QVariantMap logind;
        bool onAC;
        bool sleeps;
    };
    const QList<Case> cases{
        {"suspend on battery", {{"HandleLidSwitch", "suspend"}}, false, true},
        {"ignored", {{"HandleLidSwitch", "ignore"}}, false, false},
        {"lock only", {{"HandleLidSwitch", "lock"}}, false, false},
        {"mains unset follows the default",
         {{"HandleLidSwitch", "hibernate"}, {"HandleLidSwitchExternalPower", ""}}, true, true},
        {"mains ignore", {{"HandleLidSwitch", "suspend"}, {"HandleLidSwitchExternalPower", "ignore"}}, true, false},
        {"docked", {{"HandleLidSwitch", "suspend"}, {"Docked", true}, {"HandleLidSwitchDocked", "ignore"}}, false, false},
        {"nothing known", {}, false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PowerSupplyFacts::lidCausesSleep(c.logind, c.onAC), c.sleeps) << c.name;
}
