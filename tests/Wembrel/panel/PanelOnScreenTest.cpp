// The running app on a real X server: the pointer rests on the notch (moved
// there through XTest) and the open panel shows its Home screen, looked at in
// screenshots as a user sees it, with and without a compositor.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "XvfbServer.h"

namespace {

constexpr int panelScreenWidth = 1512;
constexpr int panelScreenHeight = 982;

} // namespace

TEST(NotchOnScreen, HoveringTheNotchOpensThePanelOnHome)
{
    XServer x;
    if (!x.start(QStringLiteral("%1x%2x24").arg(panelScreenWidth).arg(panelScreenHeight)))
        GTEST_SKIP() << "no Xvfb";
    if (const QString tool = XServer::missingTool(); !tool.isEmpty())
        GTEST_SKIP() << "no " << qPrintable(tool);
    ASSERT_EQ(x.run("xsetroot", {"-solid", "#3060A0"}), 0);
    const int cx = panelScreenWidth / 2;
    // Left of the notch, where the greeting stands in the open panel's header row.
    const QRect greeting(cx - 340, 40, 220, 40);

    for (bool composited : {false, true}) {
        SCOPED_TRACE(composited ? "with a compositor" : "without a compositor");
        if (composited) {
            if (!x.startCompositor())
                GTEST_SKIP() << "no xcompmgr";
        }
        // The pointer starts away from the notch.
        ASSERT_EQ(x.run("xdotool", {"mousemove", "20", QString::number(panelScreenHeight - 20)}), 0);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QProcessEnvironment env = x.appEnvironment(home.path());
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(QUENDLE_APP_BINARY), {});
        ASSERT_TRUE(app.waitForStarted(10000));

        // Closed: nothing bright where the greeting will be.
        QImage shot = x.waitForScreen([cx](const QImage &s) { return screenDark(s.pixel(cx, 16)); });
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(screenBrightPixels(shot, greeting), 0);

        // The pointer rests on the notch without a click.
        ASSERT_EQ(x.run("xdotool", {"mousemove", QString::number(cx), "12"}), 0);
        const auto opened = [&](const QImage &s) {
            return screenDark(s.pixel(cx, 200)) && screenBrightPixels(s, greeting) > 40;
        };
        shot = x.waitForScreen(opened);
        EXPECT_TRUE(!shot.isNull() && opened(shot)) << "no panel with its greeting after hovering the notch";

        ::kill(pid_t(app.processId()), SIGTERM);
        EXPECT_TRUE(app.waitForFinished(15000));
    }
}

namespace {

// The middle row of the dock under the open panel at x, found from the bottom
// of the screen: the first pixel up that is not the backdrop is the dock's
// lower edge. -1 when that is the closed notch.
int panelOnScreenDockRow(const QImage &shot, int x)
{
    const auto backdrop = [](QRgb p) {
        return std::abs(qRed(p) - 0x30) < 12 && std::abs(qGreen(p) - 0x60) < 12 && std::abs(qBlue(p) - 0xA0) < 12;
    };
    int y = shot.height() - 1;
    while (y > 0 && backdrop(shot.pixel(x, y)))
        --y;
    return y > 100 ? y - 22 : -1;
}

} // namespace

TEST(NotchOnScreen, SwitchingToAShorterSurfaceKeepsThePanelOpenUnderTheRestingPointer)
{
    XServer x;
    if (!x.start(QStringLiteral("%1x%2x24").arg(panelScreenWidth).arg(panelScreenHeight)))
        GTEST_SKIP() << "no Xvfb";
    if (const QString tool = XServer::missingTool(); !tool.isEmpty())
        GTEST_SKIP() << "no " << qPrintable(tool);
    ASSERT_TRUE(x.prepareScreen("#3060A0", panelScreenHeight));
    const int cx = panelScreenWidth / 2;
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess app;
    app.setProcessEnvironment(x.appEnvironment(home.path()));
    app.start(QStringLiteral(QUENDLE_APP_BINARY), {});
    ASSERT_TRUE(app.waitForStarted(10000));
    ASSERT_FALSE(x.waitForScreen([cx](const QImage &shot) { return screenDark(shot.pixel(cx, 16)); }).isNull());

    // Open on Home, then Focus (taller): the dock moves down under the pointer.
    ASSERT_EQ(x.run("xdotool", { "mousemove", QString::number(cx), "12" }), 0);
    int homeDock = -1;
    int lastHome = -2;
    x.waitForScreen([&](const QImage &shot) {
        const int row = panelOnScreenDockRow(shot, cx);
        const bool settled = row == lastHome;
        lastHome = row;
        homeDock = row;
        return settled && row > 0;
    });
    ASSERT_GT(homeDock, 0) << "no open panel after hovering the notch";
    ASSERT_EQ(x.run("xdotool", { "mousemove", QString::number(cx - 32), QString::number(homeDock), "click", "1" }), 0);
    // The dock glides to its place: wait until two looks in a row agree before clicking it.
    int focusDock = -1;
    int lastLook = -2;
    x.waitForScreen([&](const QImage &shot) {
        const int row = panelOnScreenDockRow(shot, cx);
        const bool settled = row == lastLook;
        lastLook = row;
        focusDock = row;
        return settled && row > homeDock + 40;
    });
    ASSERT_GT(focusDock, homeDock + 40) << "Focus is not taller than Home";

    // System (shorter): the dock moves up and away from the pointer, which stays where it clicked.
    ASSERT_EQ(x.run("xdotool", { "mousemove", QString::number(cx + 16), QString::number(focusDock), "click", "1" }), 0);
    int systemDock = -1;
    x.waitForScreen([&](const QImage &shot) {
        systemDock = panelOnScreenDockRow(shot, cx);
        return systemDock > 0 && systemDock < focusDock - 40;
    });
    ASSERT_GT(systemDock, 0) << "the panel closed when the dock moved away";
    ASSERT_LT(systemDock, focusDock - 40);
    // Watched well past the collapse delay (200 ms): it stays open.
    for (int look = 0; look < 8; ++look) {
        QThread::msleep(250);
        const QImage shot = x.screenshot();
        ASSERT_FALSE(shot.isNull());
        EXPECT_GT(panelOnScreenDockRow(shot, cx), 0) << "closed under the resting pointer";
    }

    // A real motion away closes it.
    ASSERT_EQ(x.run("xdotool", { "mousemove", "20", QString::number(panelScreenHeight - 20) }), 0);
    const QImage closed = x.waitForScreen([cx](const QImage &shot) { return panelOnScreenDockRow(shot, cx) < 0; });
    EXPECT_LT(panelOnScreenDockRow(closed, cx), 0) << "still open after the pointer left";

    ::kill(pid_t(app.processId()), SIGTERM);
    EXPECT_TRUE(app.waitForFinished(15000));
}
