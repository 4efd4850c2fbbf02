#include "WembrelCore/keepawake/ClosedLidLaunchCheck.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quendle {
namespace {

ClosedLidHelperStatus launchStatus(qint64 version, bool holding)
{
    ClosedLidHelperStatus s;
    s.helperVersion = version;
    s.ok = true;
    s.holding = holding;
    return s;
}

TEST(ClosedLidLaunchCheck, JudgesTheInstalledHelper)
{
    struct Case {
        InstalledHelperFile file;
        bool rootOnly;
    };
    const Case cases[] = {
        {{true, 0, 0755}, true}, {{true, 0, 0700}, true},   {{true, 0, 0775}, false},
        {{true, 0, 0757}, false}, {{true, 501, 0755}, false}, {{false, 0, 0755}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.file.isRootOnly(), c.rootOnly) << c.file.permissions;

    const InstalledHelperFile good{true, 0, 0755};
    EXPECT_EQ(ClosedLidLaunchCheck::state(good, true, launchStatus(5, false), 5), HelperState::ready);
    EXPECT_EQ(ClosedLidLaunchCheck::state(good, true, launchStatus(4, false), 5), HelperState::needsUpdate);
    EXPECT_EQ(ClosedLidLaunchCheck::state(good, true, std::nullopt, 5), HelperState::unreachable);
    EXPECT_EQ(ClosedLidLaunchCheck::state(good, false, launchStatus(5, false), 5), HelperState::needsRepair);
    EXPECT_EQ(ClosedLidLaunchCheck::state(InstalledHelperFile{true, 0, 0777}, true, launchStatus(5, false), 5),
              HelperState::needsRepair);
    EXPECT_EQ(ClosedLidLaunchCheck::state(std::nullopt, true, launchStatus(5, false), 5), HelperState::needsRepair);

    QTemporaryDir dir;
    const auto folder = InstalledHelperFile::read(dir.path());
    ASSERT_TRUE(folder);
    EXPECT_FALSE(folder->isRegularFile);
    EXPECT_FALSE(InstalledHelperFile::read(dir.filePath(QStringLiteral("missing"))));
}

TEST(ClosedLidLaunchCheck, RetryAndHandoff)
{
    EXPECT_EQ(HelperRetry::probeDelay(-3), 30);
    EXPECT_EQ(HelperRetry::probeDelay(0), 30);
    EXPECT_EQ(HelperRetry::probeDelay(4), 480);
    EXPECT_EQ(HelperRetry::probeDelay(5), 600);
    EXPECT_EQ(HelperRetry::probeDelay(20), 600);
    EXPECT_TRUE(LidLeaseHandoff::releaseAfterLostRenew(std::nullopt));
    EXPECT_TRUE(LidLeaseHandoff::releaseAfterLostRenew(launchStatus(5, false)));
    EXPECT_FALSE(LidLeaseHandoff::releaseAfterLostRenew(launchStatus(5, true)));
}

} // namespace
} // namespace quendle
