#include "Wembrel/platform/linux/LinuxPowerSources.h"
#include "Wembrel/keepawake/SystemPower.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

void writeSupply(const QString &root, const QString &name, const QMap<QString, QByteArray> &files)
{
    ASSERT_TRUE(QDir(root).mkpath(name));
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile file(root + u'/' + name + u'/' + it.key());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(it.value() + '\n');
    }
}

} // namespace

TEST(LinuxPowerSources, FallsBackToSysfsWithoutTheBus)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeSupply(dir.path(), "BAT0", {{"type", "Battery"}, {"capacity", "70"}, {"status", "Discharging"}});
    writeSupply(dir.path(), "AC", {{"type", "Mains"}, {"online", "0"}});
    const LinuxPowerSources sources({dir.path(), false});
    EXPECT_EQ(readBatteryState(sources), (BatteryReading{70, false, false}));
    // Without logind the lid flags read false.
    EXPECT_FALSE(readRootDomainFlag(sources, RootDomainKey::clamshellState));
    EXPECT_FALSE(readRootDomainFlag(sources, RootDomainKey::clamshellCausesSleep));

    // No power-supply folder at all: a desktop, plugged in and charged.
    const LinuxPowerSources missing({dir.path() + QStringLiteral("/nothing"), false});
    EXPECT_EQ(missing.sources(), std::nullopt);
    EXPECT_EQ(readBatteryState(missing), (BatteryReading{std::nullopt, true, true}));
}

TEST(SystemPower, ReadersTakeTheFactsTheyAreGiven)
{
    struct Fixed : PowerFacts {
        std::optional<QList<QVariantMap>> sources() const override
        {
            return QList<QVariantMap>{{{"Type", "UPS"}, {"Current Capacity", 1}, {"Max Capacity", 2}},
                                      {{"Type", "InternalBattery"},
                                       {"Current Capacity", 1},
                                       {"Max Capacity", 8},
                                       {"Power Source State", "AC Power"}}};
        }
        QVariant rootDomainProperty(const QString &key) const override
        {
            if (key == RootDomainKey::clamshellState)
                return true;
            if (key == RootDomainKey::clamshellCausesSleep)
                return QStringLiteral("yes"); // not a Boolean
            return {};
        }
    } fixed;
    EXPECT_EQ(readBatteryState(fixed), (BatteryReading{13, false, true}));
    EXPECT_TRUE(readRootDomainFlag(fixed, RootDomainKey::clamshellState));
    EXPECT_FALSE(readRootDomainFlag(fixed, RootDomainKey::clamshellCausesSleep));
    EXPECT_FALSE(readRootDomainFlag(fixed, QStringLiteral("NoSuchKey")));
}
