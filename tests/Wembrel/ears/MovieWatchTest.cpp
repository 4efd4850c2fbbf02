#include "Wembrel/ears/MovieWatch.h"
#include "Wembrel/platform/linux/X11WindowStack.h"

#include "FakeWindowStack.h"
#include "WembrelCore/settings/GeneralKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace quendle {

namespace {

using MovieWin = WindowStack::Window;
const MovieWatch::Screen movieScreen{QRectF(0, 0, 1920, 1080), 32};

MovieWin movieWindow(QRectF bounds, const QString &app, int layer = 0, std::optional<qint64> pid = std::nullopt)
{
    return MovieWin{bounds, layer, pid, app};
}

} // namespace

TEST(MovieWatchTest, FullScreenTestTakesTheFirstWindowOnTheDisplay)
{
    const qint64 me = 4242;
    struct Case {
        const char *name;
        QList<MovieWin> windows;
        bool full;
    };
    const QRectF whole(0, 0, 1920, 1080);
    const QList<Case> cases{
        {"covers all", {movieWindow(whole, "mpv")}, true},
        {"leaves the strip beside the notch", {movieWindow(QRectF(0, 32, 1920, 1048), "mpv")}, true},
        {"one point narrower", {movieWindow(QRectF(0, 0, 1919, 1080), "mpv")}, false},
        {"our own window never counts", {movieWindow(whole, "quendle", 0, me), movieWindow(whole, "mpv")}, true},
        {"a dock above is skipped", {movieWindow(whole, "panel", 1), movieWindow(whole, "mpv")}, true},
        {"the first on the display decides", {movieWindow(QRectF(100, 100, 400, 300), "xterm"), movieWindow(whole, "mpv")}, false},
        {"windows on another screen are skipped", {movieWindow(QRectF(1920, 0, 1920, 1080), "xterm"), movieWindow(whole, "mpv")}, true},
        {"nothing", {}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MovieWatch::isFullScreen(c.windows, movieScreen, me), c.full) << c.name;
}

TEST(MovieWatchTest, DecidesFromFrontAppPlaybackAndTheSetting)
{
    MemoryUserDefaults defaults;
    SettingsStore settings(defaults);
    FakeWindowStack stack;
    std::optional<NowPlaying> playing;
    QList<bool> published;
    MovieWatch watch(stack, settings, [&](bool on) { published << on; }, [&] { return playing; });

    stack.windows = QList<MovieWin>{movieWindow(QRectF(0, 0, 1920, 1080), QStringLiteral("firefox-esr"))};
    stack.front = QStringLiteral("firefox-esr");
    watch.start(movieScreen);
    EXPECT_FALSE(watch.active()); // a browser with nothing playing

    NowPlaying now;
    now.rate = 1;
    now.bundleID = QStringLiteral("firefox-esr");
    playing = now;
    watch.playbackChanged();
    QCoreApplication::processEvents();
    EXPECT_TRUE(watch.active());
    playing->bundleID = QStringLiteral("spotify"); // playing elsewhere
    watch.playbackChanged();
    QCoreApplication::processEvents();
    EXPECT_FALSE(watch.active());
    playing->bundleID.reset(); // an unnamed source counts
    watch.playbackChanged();
    QCoreApplication::processEvents();
    EXPECT_TRUE(watch.active());

    // Switching the setting off ends it at once, through the settings change.
    settings.setValue(Keys::movieMode, false);
    EXPECT_FALSE(watch.active());
    settings.setValue(Keys::movieMode, true);
    EXPECT_TRUE(watch.active());
    EXPECT_EQ(published, (QList<bool>{true, false, true, false, true}));

    // A desktop change reads the stack again; the same screen does nothing new.
    const int reads = stack.reads;
    stack.front = QStringLiteral("xterm");
    stack.change();
    EXPECT_EQ(stack.reads, reads + 1);
    EXPECT_FALSE(watch.active());
    watch.start(movieScreen);
    EXPECT_EQ(stack.reads, reads + 1);
    watch.start(std::nullopt);
    EXPECT_FALSE(watch.fullScreen());
}

TEST(MovieWatchTest, TimeLeftOfThePlayingVideo)
{
    MemoryUserDefaults defaults;
    SettingsStore settings(defaults);
    FakeWindowStack stack;
    stack.front = QStringLiteral("mpv");
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    NowPlaying now;
    now.duration = 7200;
    now.rate = 1;
    now.timestamp = t;
    now.bundleID = QStringLiteral("mpv");
    std::optional<NowPlaying> playing = now;
    MovieWatch watch(stack, settings, {}, [&] { return playing; });
    watch.start(movieScreen);

    playing->elapsed = 7200 - 40;
    EXPECT_EQ(watch.timeLeft(t.addSecs(10)), watch.timeLeft(t.addSecs(39))); // both round up to one minute
    EXPECT_TRUE(watch.timeLeft(t.addSecs(10)));
    EXPECT_FALSE(watch.timeLeft(t.addSecs(40))); // ended
    playing->bundleID = QStringLiteral("vlc");
    EXPECT_FALSE(watch.timeLeft(t)); // another app plays
    playing.reset();
    EXPECT_FALSE(watch.timeLeft(t));

    EXPECT_EQ(MovieWatch::playbackKey(now), QStringLiteral("mpv|true"));
    now.rate = 0;
    now.bundleID.reset();
    EXPECT_EQ(MovieWatch::playbackKey(now), QStringLiteral("|false"));
    EXPECT_FALSE(MovieWatch::playbackKey(std::nullopt));
}

// A real X server: a full-screen window of a player counts, a smaller one does not.
TEST(MovieWatchX11Test, SeesAFullScreenWindowOnXvfb)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "no Xvfb";
    QProcess server;
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForStarted(5000));
    QByteArray number;
    while (!number.contains('\n') && server.waitForReadyRead(10000))
        number += server.readAllStandardOutput();
    ASSERT_FALSE(number.trimmed().isEmpty());
    const QByteArray display = ":" + number.trimmed();

    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const auto makeWindow = [&](int16_t x, int16_t y, uint16_t w, uint16_t h, const char *wmClass, size_t classLength) {
        const xcb_window_t id = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, id, screen->root, x, y, w, h, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, 0, nullptr);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, uint32_t(classLength),
                            wmClass);
        xcb_map_window(c, id);
        return id;
    };
    // A round trip, so the server has done everything before the stack looks.
    const auto sync = [&] { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); };
    const xcb_window_t player = makeWindow(0, 0, 1280, 800, "mpv\0mpv\0", 8);
    sync();

    X11WindowStack stack(display);
    ASSERT_TRUE(stack.available());
    MemoryUserDefaults defaults;
    SettingsStore settings(defaults);
    MovieWatch watch(stack, settings, {});
    watch.start(MovieWatch::Screen{QRectF(0, 0, 1280, 800), 0});
    EXPECT_EQ(watch.front(), QStringLiteral("mpv"));
    EXPECT_TRUE(watch.fullScreen());
    EXPECT_TRUE(watch.active());

    // A small terminal on top now decides: not full screen.
    makeWindow(100, 100, 300, 200, "xterm\0XTerm\0", 12);
    sync();
    watch.evaluate();
    EXPECT_EQ(watch.front(), QStringLiteral("xterm"));
    EXPECT_FALSE(watch.fullScreen());
    EXPECT_FALSE(watch.active());

    xcb_destroy_window(c, player);
    xcb_disconnect(c);
    server.terminate();
    server.waitForFinished(3000);
}

TEST(MovieWatchX11Test, DesktopIdsComeFromTheWindowClass)
{
    EXPECT_EQ(X11WindowStack::desktopID(QByteArray("Navigator\0firefox-esr\0", 22)), QStringLiteral("firefox-esr"));
    EXPECT_EQ(X11WindowStack::desktopID(QByteArray("vlc\0vlc\0", 8)), QStringLiteral("vlc"));
    EXPECT_EQ(X11WindowStack::desktopID(QByteArray("mpv", 3)), QStringLiteral("mpv"));
    EXPECT_FALSE(X11WindowStack::desktopID(QByteArray()));
    EXPECT_FALSE(X11WindowStack(QByteArray(":no-such-display-9999")).available());
}

} // namespace quendle
