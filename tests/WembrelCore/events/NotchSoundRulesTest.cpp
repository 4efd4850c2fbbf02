#include "WembrelCore/events/NotchSoundRules.h"
#include "WembrelCore/events/CafAudio.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace quendle;
using namespace quendle::NotchSoundRules;

TEST(NotchSoundRulesTest, DefaultsAndPicks)
{
    EXPECT_FALSE(defaultOn("timers.break"));
    EXPECT_TRUE(defaultOn("ai.stuck"));
    EXPECT_FALSE(defaultOn("vitals.cpuBusy.nothing"));
    EXPECT_EQ(pick("ai.finished", true, true, false), NotchSound::success) << "done beats the pet's chime";
    EXPECT_EQ(pick("x.y", true, true, false), NotchSound::petChime);
    EXPECT_EQ(pick("x.y", false, true, false), NotchSound::earTick);
    EXPECT_FALSE(pick("x.y", true, false, false));
    EXPECT_FALSE(pick("x.y", false, true, true));
    EXPECT_TRUE(silenced(Context{false, false, false, false}));
    EXPECT_FALSE(silenced(Context{}));
    EXPECT_EQ(enumName(NotchSound::success), "success_chime");
}

TEST(NotchSoundRulesTest, GapIsTenSecondsAndRefusalsDoNotMoveIt)
{
    Limiter limiter{100.0};
    EXPECT_FALSE(decide("x.y", false, true, false, Context{}, limiter, 109.9));
    EXPECT_EQ(limiter.last, 100.0);
    EXPECT_EQ(decide("x.y", false, true, false, Context{}, limiter, 110.0), NotchSound::earTick);
    EXPECT_EQ(limiter.last, 110.0);

    Limiter fresh;
    EXPECT_FALSE(decide("x.y", false, true, false, Context{true, true, false, false}, fresh, 200));
    EXPECT_FALSE(fresh.last) << "quiet refused it without starting the gap";
    EXPECT_TRUE(decide("x.y", false, true, false, Context{}, fresh, 201));
}

TEST(NotchSoundRulesTest, PetReactions)
{
    struct Case {
        const char *name;
        PetReaction reaction;
        bool babble;
        bool eventSound;
        std::optional<ReactionSound> expected;
    };
    using B = PetReaction::Bubble;
    const Case cases[] = {
        {"greeting without babble", {PetReaction::Greeting{"hi"}}, false, true, std::nullopt},
        {"greeting with an empty text", {PetReaction::Greeting{""}}, true, true, std::nullopt},
        {"greeting", {PetReaction::Greeting{"hi"}}, true, false, ReactionSound{ReactionSound::Babble{"hi", 1.0}}},
        {"feed", {PetReaction::Feed{"nom"}}, true, false, ReactionSound{ReactionSound::Babble{"nom", 0.8}}},
        {"bubble of finished work", {B{"ai.finished", "done!"}}, true, true, ReactionSound{NotchSound::success}},
        {"bubble without text", {B{"x.y", ""}}, true, true, ReactionSound{NotchSound::petChime}},
        {"bubble with text", {B{"x.y", "look"}}, true, true, ReactionSound{ReactionSound::Babble{"look", 1.0}}},
        {"bubble with its switch off", {B{"x.y", "look"}}, true, false, std::nullopt},
    };
    for (const Case &c : cases) {
        Limiter limiter;
        const auto answer = react(c.reaction, c.babble, c.eventSound, Context{}, limiter, 50);
        EXPECT_EQ(answer, c.expected) << c.name;
        EXPECT_EQ(limiter.last.has_value(), c.expected.has_value()) << c.name;
    }
    Limiter busy{45.0};
    EXPECT_FALSE(react({PetReaction::Greeting{"hi"}}, true, true, Context{}, busy, 50));
}

TEST(CafAudioTest, ShippedSoundsDecodeAndDamagedFilesDoNot)
{
    QFile file(QStringLiteral(QUENDLE_TEST_DATA_DIR "/../../../resources/sounds/ear_tick.caf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto clip = CafAudio::decode(bytes);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleRate, 44100);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_GT(clip->seconds(), 0.03);

    EXPECT_FALSE(CafAudio::decode(bytes.left(40))) << "cut inside the data chunk's header";
    QByteArray huge = bytes;
    qToBigEndian<qint64>(qint64(1) << 40, huge.data() + 12);
    EXPECT_FALSE(CafAudio::decode(huge)) << "a chunk longer than the file";
    QByteArray floats = bytes;
    qToBigEndian<quint32>(3, floats.data() + 8 + 12 + 12);
    EXPECT_FALSE(CafAudio::decode(floats)) << "float samples";
    EXPECT_FALSE(CafAudio::decode("RIFF....WAVE"));
}
