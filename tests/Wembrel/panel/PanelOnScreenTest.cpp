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
        QImage shot;
        for (int attempt = 0; attempt < 100; ++attempt) {
            QThread::msleep(200);
            shot = x.screenshot();
            if (!shot.isNull() && screenDark(shot.pixel(cx, 16)))
                break;
        }
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(screenBrightPixels(shot, greeting), 0);

        // The pointer rests on the notch without a click.
        ASSERT_EQ(x.run("xdotool", {"mousemove", QString::number(cx), "12"}), 0);
        bool opened = false;
        for (int attempt = 0; attempt < 50 && !opened; ++attempt) {
            QThread::msleep(200);
            shot = x.screenshot();
            opened = !shot.isNull() && screenDark(shot.pixel(cx, 200)) && screenBrightPixels(shot, greeting) > 40;
        }
        EXPECT_TRUE(opened) << "no panel with its greeting after hovering the notch";

        ::kill(pid_t(app.processId()), SIGTERM);
        EXPECT_TRUE(app.waitForFinished(15000));
    }
}
