#include "ClosedLidKit/ThermalZones.h"

#include "TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quendle {
namespace {

using ThermalZones::Trip;
using ThermalZones::Zone;

TEST(ThermalZones, TheHottestTripReachedDecides)
{
    const QList<Trip> trips{{QStringLiteral("passive"), 80000}, {QStringLiteral("hot"), 95000},
                            {QStringLiteral("critical"), 105000}, {QStringLiteral("active"), 50000}};
    struct Case {
        std::optional<qint64> temp;
        ThermalLevel want;
    };
    const Case cases[] = {
        {45000, ThermalLevel::nominal}, {60000, ThermalLevel::nominal}, {80000, ThermalLevel::fair},
        {95000, ThermalLevel::serious}, {105000, ThermalLevel::critical}, {std::nullopt, ThermalLevel::nominal},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ThermalZones::level({Zone{c.temp, trips}}), c.want) << c.temp.value_or(-1);
    EXPECT_EQ(ThermalZones::level({Zone{40000, trips}, Zone{99000, {{QStringLiteral("hot"), 90000}}}}),
              ThermalLevel::serious);
    EXPECT_EQ(ThermalZones::level({}), ThermalLevel::nominal);
}

TEST(ThermalZones, ReadsZoneFolders)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("thermal_zone0/temp")), "106000\n");
    writeFile(dir.filePath(QStringLiteral("thermal_zone0/trip_point_0_type")), "critical\n");
    writeFile(dir.filePath(QStringLiteral("thermal_zone0/trip_point_0_temp")), "105000\n");
    writeFile(dir.filePath(QStringLiteral("cooling_device0/type")), "Fan\n");
    const auto zones = ThermalZones::read(dir.path());
    ASSERT_EQ(zones.size(), 1);
    EXPECT_EQ(ThermalZones::level(zones), ThermalLevel::critical);
}

} // namespace
} // namespace quendle
