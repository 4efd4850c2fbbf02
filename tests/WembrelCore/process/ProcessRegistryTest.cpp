#include "WembrelCore/process/ProcessRegistry.h"
#include "WembrelCore/process/SpawnResponsibility.h"

#include "ProcessTestSupport.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {
int g_calls = 0;
int g_flag = -1;
int recordingDisclaim(posix_spawnattr_t *, int flag)
{
    ++g_calls;
    g_flag = flag;
    return 0;
}
int failingDisclaim(posix_spawnattr_t *, int)
{
    return 1;
}
} // namespace

TEST(ProcessRegistry, TracksIdsAndTerminateAllLeavesThemForTheirOwners)
{
    ProcessRegistry registry;
    registry.terminateAll(); // empty: nothing happens
    registry.add(999'999'0);
    registry.add(999'999'1);
    registry.remove(999'999'0);
    EXPECT_FALSE(registry.contains(999'999'0));
    EXPECT_TRUE(registry.contains(999'999'1));
    registry.terminateAll(); // a group that does not exist is ignored
    EXPECT_EQ(registry.pids(), QSet<pid_t>{999'999'1});
}

TEST(SpawnResponsibility, NoSystemFunctionOnLinuxAndTheGivenOneIsCalled)
{
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    EXPECT_EQ(SpawnResponsibility::disclaimFunction(), nullptr);
    EXPECT_FALSE(SpawnResponsibility::disclaim(&attributes));

    g_calls = 0;
    EXPECT_TRUE(SpawnResponsibility::disclaim(&attributes, &recordingDisclaim));
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(g_flag, 1);
    EXPECT_FALSE(SpawnResponsibility::disclaim(&attributes, &failingDisclaim));
    EXPECT_EQ(g_calls, 1);
    posix_spawnattr_destroy(&attributes);
}
