#include "platform/linux/LinuxPowerSources.h"
#include "services/SystemPower.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

void writeSupply(const QString &root, const QString &name, const QByteArray &uevent)
{
    ASSERT_TRUE(QDir(root).mkpath(name));
    QFile file(root + u'/' + name + QStringLiteral("/uevent"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(uevent);
}

} // namespace

TEST(LinuxPowerSources, ReadsSysfsInNameOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeSupply(dir.path(), "BAT1", "POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_CAPACITY=20\nPOWER_SUPPLY_STATUS=Discharging\n");
    writeSupply(dir.path(), "BAT0", "POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_CAPACITY=70\nPOWER_SUPPLY_STATUS=Discharging\n");
    writeSupply(dir.path(), "AC", "POWER_SUPPLY_TYPE=Mains\nPOWER_SUPPLY_ONLINE=0\n");
    const LinuxPowerSources sources({dir.path(), false});
    EXPECT_EQ(readBatteryState(sources), (BatteryReading{70, false, false}));
    EXPECT_FALSE(readRootDomainFlag(sources, RootDomainKey::clamshellState));

    const LinuxPowerSources missing({dir.path() + QStringLiteral("/nothing"), false});
    EXPECT_EQ(readBatteryState(missing), (BatteryReading{std::nullopt, true, true}));
}

TEST(SystemPower, ReplacedSourcesAnswerTheFreeReaders)
{
    struct Fixed : PowerSources {
        std::optional<QList<QVariantMap>> descriptions() const override
        {
            return QList<QVariantMap>{{{PowerSourceKey::type, PowerSourceKey::internalBattery},
                                       {PowerSourceKey::currentCapacity, 1},
                                       {PowerSourceKey::maxCapacity, 4},
                                       {PowerSourceKey::powerSourceState, PowerSourceKey::acPower}}};
        }
        QVariant rootDomainProperty(const QString &key) const override
        {
            return key == RootDomainKey::clamshellState ? QVariant(true) : QVariant();
        }
    } fixed;
    setSystemPowerSources(&fixed);
    EXPECT_EQ(readBatteryState(), (BatteryReading{25, false, true}));
    EXPECT_TRUE(readRootDomainFlag(RootDomainKey::clamshellState));
    setSystemPowerSources(nullptr);
}
