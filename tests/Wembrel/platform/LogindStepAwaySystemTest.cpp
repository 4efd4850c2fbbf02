#include "TestFiles.h"

#include "Wembrel/platform/linux/LogindStepAwaySystem.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

TEST(LogindStepAwaySystem, BuiltInPanelsByConnector)
{
    for (const char *name : {"eDP-1", "LVDS1", "DSI-1"})
        EXPECT_TRUE(LogindStepAwaySystem::builtInConnector(QString::fromLatin1(name))) << name;
    for (const char *name : {"HDMI-1", "DP-2", "VGA-1", "offscreen", ""})
        EXPECT_FALSE(LogindStepAwaySystem::builtInConnector(QString::fromLatin1(name))) << name;
}

TEST(LogindStepAwaySystem, ProcessNamesAreTheUsersOwnOnly)
{
    QTemporaryDir proc;
    ASSERT_TRUE(proc.isValid());
    writeFile(proc.filePath(u"12/comm"_s), "obs\n");
    writeFile(proc.filePath(u"40/comm"_s), "  recorder  \n");
    writeFile(proc.filePath(u"self/comm"_s), "not-a-pid\n");
    writeFile(proc.filePath(u"77/status"_s), "no comm file\n");
    QStringList names = LogindStepAwaySystem::processNames(proc.path(), uint(::getuid()));
    names.sort();
    EXPECT_EQ(names, (QStringList{u"obs"_s, u"recorder"_s}));
    // Another user's processes (here: every entry, owned by us, asked for as someone else) are left out.
    EXPECT_TRUE(LogindStepAwaySystem::processNames(proc.path(), uint(::getuid()) + 1).isEmpty());
}
