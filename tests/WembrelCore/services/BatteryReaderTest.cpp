#include "services/BatteryReader.h"
#include "services/PowerSupplyFacts.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

QVariantMap battery(QVariant current, QVariant maximum, QVariant state, QVariant charging = {})
{
    QVariantMap d{{PowerSourceKey::type, PowerSourceKey::internalBattery}};
    if (current.isValid())
        d.insert(PowerSourceKey::currentCapacity, current);
    if (maximum.isValid())
        d.insert(PowerSourceKey::maxCapacity, maximum);
    if (state.isValid())
        d.insert(PowerSourceKey::powerSourceState, state);
    if (charging.isValid())
        d.insert(PowerSourceKey::isCharging, charging);
    return d;
}

const QVariant ac = PowerSourceKey::acPower;
const QVariant onBattery = PowerSourceKey::batteryPower;

struct FixedSources : PowerSources {
    std::optional<QList<QVariantMap>> list;
    QVariantMap root;
    std::optional<QList<QVariantMap>> descriptions() const override { return list; }
    QVariant rootDomainProperty(const QString &key) const override { return root.value(key); }
};

} // namespace

TEST(BatteryReader, ReadsTheFirstInternalBattery)
{
    const BatteryReading desktop{std::nullopt, true, true};
    struct Case {
        const char *name;
        std::optional<QList<QVariantMap>> sources;
        BatteryReading expected;
    };
    const QVariantMap ups{{PowerSourceKey::type, PowerSourceKey::ups},
                          {PowerSourceKey::currentCapacity, 10},
                          {PowerSourceKey::maxCapacity, 100},
                          {PowerSourceKey::powerSourceState, ac}};
    const QList<Case> cases{
        {"unreadable", std::nullopt, desktop},
        {"no sources", QList<QVariantMap>{}, desktop},
        {"only a UPS", QList<QVariantMap>{ups}, desktop},
        {"3 of 4", QList<QVariantMap>{battery(3, 4, onBattery, false)}, {75, false, false}},
        {"2 of 3 rounds up", QList<QVariantMap>{battery(2, 3, onBattery, false)}, {67, false, false}},
        {"half goes up", QList<QVariantMap>{battery(1, 8, onBattery, false)}, {13, false, false}},
        {"charging", QList<QVariantMap>{battery(50, 100, ac, true)}, {50, true, true}},
        {"max 0", QList<QVariantMap>{battery(5, 0, ac, true)}, {std::nullopt, true, true}},
        {"max missing", QList<QVariantMap>{battery(5, {}, onBattery, false)}, {std::nullopt, false, false}},
        {"capacity not an integer", QList<QVariantMap>{battery(2.5, 5, onBattery)}, {std::nullopt, false, false}},
        {"full on mains", QList<QVariantMap>{battery(100, 100, ac, false)}, {100, true, true}},
        {"99 on mains", QList<QVariantMap>{battery(99, 100, ac, false)}, {99, false, true}},
        {"on battery, flag missing", QList<QVariantMap>{battery(100, 100, onBattery)}, {100, false, false}},
        {"flag not a Boolean", QList<QVariantMap>{battery(100, 100, ac, 1)}, {100, true, true}},
        {"state missing", QList<QVariantMap>{battery(40, 100, {}, {})}, {40, false, false}},
        {"no percent on mains", QList<QVariantMap>{battery({}, {}, ac, false)}, {std::nullopt, false, true}},
        {"UPS before battery", QList<QVariantMap>{ups, battery(30, 60, onBattery, false)}, {50, false, false}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BatteryReader::fromDescriptions(c.sources), c.expected) << c.name;
}

TEST(BatteryReader, RootDomainFlagIsFalseUnlessABooleanTrue)
{
    FixedSources sources;
    sources.root = {{RootDomainKey::clamshellState, true}, {RootDomainKey::clamshellCausesSleep, QStringLiteral("yes")}};
    EXPECT_TRUE(readRootDomainFlag(sources, RootDomainKey::clamshellState));
    EXPECT_FALSE(readRootDomainFlag(sources, RootDomainKey::clamshellCausesSleep));
    EXPECT_FALSE(readRootDomainFlag(sources, QStringLiteral("NoSuchKey")));
}

TEST(PowerSupplyFacts, UPowerDevicesBecomeDescriptions)
{
    const QVariantMap linePower{{"Type", 1u}, {"PowerSupply", true}, {"Online", true}};
    const QVariantMap mouse{{"Type", 5u}, {"PowerSupply", false}, {"Percentage", 40.0}};
    const QVariantMap bat{{"Type", 2u},       {"PowerSupply", true},   {"IsPresent", true},
                          {"Energy", 30.5},   {"EnergyFull", 61.0},    {"Percentage", 50.0},
                          {"State", 1u},      {"TimeToFull", qint64(1800)}, {"TimeToEmpty", qint64(0)}};
    const auto out = PowerSupplyFacts::fromUPower(false, {linePower, mouse, bat});
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].value(PowerSourceKey::type), PowerSourceKey::internalBattery);
    EXPECT_EQ(out[0].value(PowerSourceKey::timeToFullCharge), 30);
    EXPECT_FALSE(out[0].contains(PowerSourceKey::timeToEmpty));
    EXPECT_EQ(BatteryReader::fromDescriptions(out), (BatteryReading{50, true, true}));

    // Full on battery power; a device without energy figures falls back to its percentage.
    QVariantMap full{{"Type", 2u}, {"PowerSupply", true}, {"Percentage", 100.0}, {"State", 4u}};
    EXPECT_EQ(BatteryReader::fromDescriptions(PowerSupplyFacts::fromUPower(true, {full})),
              (BatteryReading{100, false, false}));
    EXPECT_EQ(PowerSupplyFacts::fromUPower(true, {full})[0].value(PowerSourceKey::isCharged), true);

    // An empty battery bay is not a battery.
    QVariantMap absent = bat;
    absent.insert("IsPresent", false);
    EXPECT_TRUE(PowerSupplyFacts::fromUPower(false, {absent}).isEmpty());
}

TEST(PowerSupplyFacts, SysfsUeventsBecomeDescriptions)
{
    const QByteArray adapter = "POWER_SUPPLY_NAME=AC\nPOWER_SUPPLY_TYPE=Mains\nPOWER_SUPPLY_ONLINE=0\n";
    const QByteArray bat0 = "POWER_SUPPLY_NAME=BAT0\nPOWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_STATUS=Discharging\n"
                            "POWER_SUPPLY_PRESENT=1\nPOWER_SUPPLY_ENERGY_NOW=20000000\n"
                            "POWER_SUPPLY_ENERGY_FULL=40000000\nPOWER_SUPPLY_CAPACITY=49\n";
    const QByteArray mouse = "POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_SCOPE=Device\nPOWER_SUPPLY_CAPACITY=10\n";
    const auto out = PowerSupplyFacts::fromSysfs({{"AC", adapter}, {"BAT0", bat0}, {"hid-mouse", mouse}});
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(BatteryReader::fromDescriptions(out), (BatteryReading{50, false, false}));

    // Charge counters when energy is missing; adapter online.
    const QByteArray online = "POWER_SUPPLY_TYPE=Mains\nPOWER_SUPPLY_ONLINE=1\n";
    const QByteArray charge = "POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_STATUS=Full\n"
                              "POWER_SUPPLY_CHARGE_NOW=3000\nPOWER_SUPPLY_CHARGE_FULL=3000\n";
    EXPECT_EQ(BatteryReader::fromDescriptions(PowerSupplyFacts::fromSysfs({{"ADP1", online}, {"BAT1", charge}})),
              (BatteryReading{100, true, true}));

    // Only a capacity, no adapter entry, charging.
    const QByteArray capacity = "POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_STATUS=Charging\nPOWER_SUPPLY_CAPACITY=80\n";
    EXPECT_EQ(BatteryReader::fromDescriptions(PowerSupplyFacts::fromSysfs({{"BAT0", capacity}})),
              (BatteryReading{80, true, true}));

    // A desktop: mains only.
    EXPECT_TRUE(PowerSupplyFacts::fromSysfs({{"AC", online}}).isEmpty());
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
        {"mains unset follows the default", {{"HandleLidSwitch", "hibernate"}, {"HandleLidSwitchExternalPower", ""}}, true, true},
        {"mains ignore", {{"HandleLidSwitch", "suspend"}, {"HandleLidSwitchExternalPower", "ignore"}}, true, false},
        {"docked", {{"HandleLidSwitch", "suspend"}, {"Docked", true}, {"HandleLidSwitchDocked", "ignore"}}, false, false},
        {"nothing known", {}, false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PowerSupplyFacts::lidCausesSleep(c.logind, c.onAC), c.sleeps) << c.name;
}
