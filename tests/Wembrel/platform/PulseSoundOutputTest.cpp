#include "Wembrel/platform/linux/PulseSoundOutput.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace quendle;

// With no sound server to reach the output says so, counts no call, and a
// playback fails quietly without a finish report.
TEST(PulseSoundOutputTest, WithoutAServerNothingPlaysAndNothingHangs)
{
    const QByteArray previous = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/quendle-test/native");
    {
        PulseSoundOutput output;
        int finished = 0;
        output.onFinished = [&](quint64) { ++finished; };
        EXPECT_FALSE(output.available());
        EXPECT_FALSE(output.othersCapturing());
        PcmClip clip{44100, 1, QByteArray(4410 * 2, '\0')};
        output.start(clip, 0.5);
        output.start(clip, 0.5);
        output.stop();
        QCoreApplication::processEvents();
        EXPECT_EQ(finished, 0);
    }
    if (previous.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", previous);
}
