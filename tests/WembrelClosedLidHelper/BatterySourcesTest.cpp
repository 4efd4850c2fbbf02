#include "WembrelClosedLidHelper/BatterySources.h"

#include "TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quendle {
namespace {

using Source = BatterySources::Source;

TEST(BatterySources, ReadsTheFirstInternalBattery)
{
    struct Case {
        const char *name;
        Source source;
        std::optional<qint64> percent;
        bool charging;
    };
    const Case cases[] = {
        {"199 of 200 rounds up and counts as charging on AC", {true, 199, 200, true, std::nullopt}, 100, true},
        {"1 of 3", {true, 1, 3, false, false}, 33, false},
        {"no maximum", {true, 5, 0, false, std::nullopt}, std::nullopt, false},
        {"held below full on AC", {true, 80, 100, true, false}, 80, false},
        {"full on AC, not charging", {true, 100, 100, true, false}, 100, true},
        {"charging on battery power", {true, 50, 100, false, true}, 50, true},
    };
    for (const Case &c : cases) {
        const auto reading = BatterySources::reading({c.source});
        ASSERT_TRUE(reading) << c.name;
        EXPECT_EQ(reading->percent, c.percent) << c.name;
        EXPECT_EQ(reading->charging, c.charging) << c.name;
        EXPECT_EQ(reading->onAC, c.source.onAC) << c.name;
    }
    EXPECT_FALSE(BatterySources::reading({}));
    EXPECT_FALSE(BatterySources::reading({Source{false, 10, 100, false, false}}));
    EXPECT_EQ(BatterySources::reading({Source{false, 10, 100, false, false}, Source{true, 20, 100, false, false},
                                       Source{true, 90, 100, false, false}})
                  ->percent,
              20);
}

TEST(BatterySources, ReadsPowerSupplyFolders)
{
    QTemporaryDir dir;
    auto put = [&](const QString &file, const QByteArray &value) { writeFile(dir.filePath(file), value + '\n'); };
    put(QStringLiteral("AC/type"), "Mains");
    put(QStringLiteral("AC/online"), "1");
    put(QStringLiteral("BAT0/type"), "Battery");
    put(QStringLiteral("BAT0/energy_now"), "41000000");
    put(QStringLiteral("BAT0/energy_full"), "50000000");
    put(QStringLiteral("BAT0/status"), "Not charging");
    put(QStringLiteral("hidpp_battery_0/type"), "Battery");
    put(QStringLiteral("hidpp_battery_0/scope"), "Device");
    put(QStringLiteral("hidpp_battery_0/capacity"), "5");

    const auto sources = BatterySources::readSysfs(dir.path());
    ASSERT_EQ(sources.size(), 2);
    EXPECT_EQ(sources[0], (Source{true, 41000000, 50000000, true, false}));
    EXPECT_FALSE(sources[1].internalBattery);
    const auto reading = BatterySources::reading(sources);
    EXPECT_EQ(reading, (LidBattery{82, false, true}));
}

} // namespace
} // namespace quendle
