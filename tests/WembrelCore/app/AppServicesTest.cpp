#include "FakeOutputMuter.h"
#include "WembrelCore/app/MenuBarModel.h"
#include "WembrelCore/clipboard/PastePoster.h"
#include "WembrelCore/keepawake/StepAwaySilencer.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

struct SilencerTest : ::testing::Test {
    MemoryUserDefaults defaults;
    FakeOutputMuter output;

    std::optional<StepAwayRestoreRecord> stored()
    {
        QCoreApplication::sendPostedEvents();
        const auto bytes = defaults.data(StepAwaySilencer::recordKey);
        return bytes ? StepAwayRestoreRecord::fromJson(*bytes) : std::nullopt;
    }
};

class FakeSynth : public KeySynth {
public:
    bool ok = true;
    int chords = 0;
    QList<int> lefts;
    bool available() override { return ok; }
    void pasteChord() override { ++chords; }
    void pressLeft(int count) override { lefts.append(count); }
};

} // namespace

TEST(StepAwayRestoreRecordTest, PlanAndStoredForm)
{
    using R = StepAwayRestoreRecord;
    const R record{true, u"sink"_s, 0.4f};
    auto mutedNow = [](const QString &) { return std::optional<bool>(true); };
    EXPECT_EQ(record.plan(true, mutedNow), (QList<R::Step>{R::SetQuiet{false}, R::Unmute{u"sink"_s}, R::SetVolume{u"sink"_s, 0.4f}}));
    // Unmuted by hand meanwhile: no unmute, but the volume still comes back.
    EXPECT_EQ(record.plan(false, [](const QString &) { return std::optional<bool>(false); }),
              (QList<R::Step>{R::SetVolume{u"sink"_s, 0.4f}}));
    EXPECT_EQ(record.plan(false, [](const QString &) { return std::optional<bool>(); }), QList<R::Step>{});
    EXPECT_EQ((R{false, std::nullopt, std::nullopt}.plan(true, mutedNow)), QList<R::Step>{});
    EXPECT_EQ(R::fromJson(record.toJson()), record);
    EXPECT_FALSE(R::fromJson("{}"));
    EXPECT_FALSE(R::fromJson("garbage"));
}

TEST_F(SilencerTest, MutesAndPutsBackOnlyWhatItChanged)
{
    output.defaultDevice = u"speakers"_s;
    output.muted = {{u"speakers"_s, false}, {u"headphones"_s, false}};
    StepAwaySilencer silencer(defaults, output);
    silencer.silence(true);
    // The restore runs after the queued mute on the same queue and puts it back.
    silencer.restore(false, {}, true);
    EXPECT_EQ(output.calls, (QStringList{u"mute speakers"_s, u"unmute speakers"_s}));
    EXPECT_FALSE(stored());

    // Device switched while away: the recorded one is unmuted, not the new default.
    output.calls.clear();
    silencer.silence(false);
    // The mute runs on the silencer's queue; wait for it before plugging in headphones.
    while (silencer.loadRecord()->mutedDeviceUID != u"speakers"_s || output.isMuted(u"speakers"_s) != true)
        QThread::yieldCurrentThread();
    {
        std::lock_guard g(output.lock);
        output.defaultDevice = u"headphones"_s;
    }
    int quietOffs = 0;
    silencer.restore(true, [&] { ++quietOffs; }, true);
    EXPECT_EQ(output.calls, (QStringList{u"mute speakers"_s, u"unmute speakers"_s}));
    EXPECT_EQ(quietOffs, 0) << "quiet mode was on before Step away";
}

TEST_F(SilencerTest, AlreadyMutedOrUnmutedByHandIsLeftAlone)
{
    output.defaultDevice = u"speakers"_s;
    output.muted = {{u"speakers"_s, true}};
    StepAwaySilencer silencer(defaults, output);
    silencer.silence(true);
    int quietOffs = 0;
    silencer.restore(true, [&] { ++quietOffs; }, true);
    EXPECT_EQ(output.calls, QStringList{}) << "an output muted before is neither recorded nor unmuted";
    EXPECT_EQ(quietOffs, 1);

    // Crash while away: the next run finds the record and restores from it.
    defaults.setData(StepAwaySilencer::recordKey, StepAwayRestoreRecord{true, u"speakers"_s, std::nullopt}.toJson());
    StepAwaySilencer nextRun(defaults, output);
    ASSERT_TRUE(nextRun.loadRecord());
    nextRun.restore(false, {}, true);
    EXPECT_EQ(output.calls, QStringList{u"unmute speakers"_s});
    EXPECT_FALSE(stored());

    // Unmuted by hand while away: no unmute is sent, the record goes all the same.
    output.calls.clear();
    output.muted[u"speakers"_s] = false;
    defaults.setData(StepAwaySilencer::recordKey, StepAwayRestoreRecord{false, u"speakers"_s, std::nullopt}.toJson());
    StepAwaySilencer third(defaults, output);
    third.restore(false, {}, true);
    EXPECT_TRUE(output.calls.isEmpty());
    EXPECT_FALSE(stored());
}

TEST_F(SilencerTest, FailedMuteLeavesNoDeviceInTheRecord)
{
    output.defaultDevice = u"speakers"_s;
    output.muted = {{u"speakers"_s, false}};
    output.failMute = true;
    StepAwaySilencer silencer(defaults, output);
    silencer.silence(false);
    silencer.restore(false, {}, false);
    silencer.restore(false, {}, true);
    EXPECT_EQ(output.calls, QStringList{u"mute speakers"_s});
}

TEST(PastePosterTest, ChordThenClampedArrows)
{
    FakeSynth synth;
    PastePoster::paste(synth, 10'000, 0);
    while (synth.lefts.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(synth.chords, 1);
    EXPECT_EQ(synth.lefts, QList<int>{500});
    EXPECT_EQ(PastePoster::clampArrows(-3), 0);

    FakeSynth none;
    none.ok = false;
    PastePoster::paste(none, 1, 0);
    FakeSynth marker;
    PastePoster::paste(marker, 0, 0);
    while (marker.chords == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    EXPECT_EQ(none.chords, 0) << "nothing is posted where keys cannot be synthesised";
    EXPECT_TRUE(marker.lefts.isEmpty());
}

TEST(MenuBarModelTest, PauseTitleFlipsAndQuietIsReadWhenBuilt)
{
    MenuBarModel menu;
    bool quiet = false;
    QList<bool> paused;
    menu.quiet = [&] { return quiet; };
    menu.togglePause = [&](bool p) { paused.append(p); };
    auto titles = [&] {
        QStringList out;
        for (const auto &e : menu.entries())
            out.append(e.title);
        return out;
    };
    EXPECT_EQ(titles(), (QStringList{u"Open Quendle…"_s, u"Setup & permissions…"_s, u"Pause notch"_s, u"Quiet mode"_s,
                                     u"Quit Quendle"_s}));
    menu.trigger(MenuBarModel::Action::pause);
    EXPECT_EQ(menu.entries()[2].title, u"Resume notch"_s);
    menu.trigger(MenuBarModel::Action::pause);
    EXPECT_EQ(paused, (QList<bool>{true, false}));
    quiet = true;
    EXPECT_TRUE(menu.entries()[3].checked);
    EXPECT_TRUE(menu.entries()[4].separatorBefore);
    menu.trigger(MenuBarModel::Action::quit); // no handler set: nothing happens
}
