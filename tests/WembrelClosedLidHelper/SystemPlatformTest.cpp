#include "WembrelClosedLidHelper/LogindBus.h"
#include "WembrelClosedLidHelper/SystemPlatform.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quendle {
namespace {

TEST(SystemPlatform, TakesAndDropsARealLogindInhibitor)
{
    if (!LogindBus::logindAvailable())
        GTEST_SKIP() << "no system bus with logind here";
    QTemporaryDir dir;
    SystemPlatform platform(dir.filePath(QStringLiteral("hold")));
    EXPECT_FALSE(platform.sleepDisabled());
    if (!platform.setSleepDisabled(true))
        GTEST_SKIP() << "logind refused a block inhibitor to this user";
    EXPECT_TRUE(platform.sleepDisabled());
    EXPECT_TRUE(platform.setSleepDisabled(false));
    EXPECT_FALSE(platform.sleepDisabled());
}

} // namespace
} // namespace quendle
