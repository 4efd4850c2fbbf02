#include "FakeCommandRunner.h"

#include "Wembrel/platform/linux/PactlOutputMuter.h"

#include <gtest/gtest.h>

#include <limits>

using namespace quendle;

namespace {

ProcessResult answered(const QString &text) { return ProcessResult{0, text, {}, false, false}; }

} // namespace

TEST(PactlOutputMuter, ReadsAndSetsTheSinkThroughTheCommandRunner)
{
    FakeCommandRunner commands;
    commands.answers.insert("get-default-sink", answered("alsa_output.pci.analog-stereo\n"));
    commands.answers.insert("get-sink-mute alsa_output.pci.analog-stereo", answered("Mute: yes\n"));
    commands.answers.insert("set-sink-mute alsa_output.pci.analog-stereo 0", answered({}));
    commands.answers.insert("set-sink-volume alsa_output.pci.analog-stereo 40%", answered({}));
    PactlOutputMuter muter(commands, "/usr/bin/pactl");

    const auto sink = muter.defaultOutput();
    ASSERT_EQ(sink, QString("alsa_output.pci.analog-stereo"));
    EXPECT_EQ(muter.isMuted(*sink), true);
    EXPECT_TRUE(muter.setMuted(*sink, false));
    EXPECT_TRUE(muter.setVolume(*sink, 0.4f));
    EXPECT_FALSE(muter.setMuted("other", true)); // the tool failed
    ASSERT_FALSE(commands.calls.isEmpty());
    EXPECT_EQ(commands.calls.constFirst().executable, "/usr/bin/pactl");
}

TEST(PactlOutputMuter, NamesThatLookLikeOptionsNeverReachTheTool)
{
    FakeCommandRunner commands;
    commands.answers.insert("get-default-sink", answered("--help\n"));
    commands.answers.insert("get-sink-mute sink", answered("Mute: maybe\n"));
    PactlOutputMuter muter(commands);

    EXPECT_EQ(muter.defaultOutput(), std::nullopt);
    EXPECT_EQ(muter.isMuted("-1"), std::nullopt);
    EXPECT_FALSE(muter.setMuted("--unload", true));
    EXPECT_FALSE(muter.setVolume("", 1.0f));
    EXPECT_FALSE(muter.setVolume("sink", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(commands.lines(), QStringList{"get-default-sink"});
    EXPECT_EQ(muter.isMuted("sink"), std::nullopt); // an answer that is neither yes nor no
}
