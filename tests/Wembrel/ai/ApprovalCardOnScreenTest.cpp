// The running app on a real X server: a permission request sent by the real
// status-line tool becomes the AI module's card, and a click on its Allow
// button reaches the tool, which prints the agent's decision.
#include <QDeadlineTimer>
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

constexpr int approvalCardScreenWidth = 1512;
constexpr int approvalCardScreenHeight = 982;

} // namespace

TEST(NotchOnScreen, AnApprovalCardsAllowReachesTheAgent)
{
    XServer x;
    if (!x.start(QStringLiteral("%1x%2x24").arg(approvalCardScreenWidth).arg(approvalCardScreenHeight)))
        GTEST_SKIP() << "no Xvfb";
    if (const QString tool = XServer::missingTool(); !tool.isEmpty())
        GTEST_SKIP() << "no " << qPrintable(tool);
    ASSERT_TRUE(x.prepareScreen("#3060A0", approvalCardScreenHeight));
    const int cx = approvalCardScreenWidth / 2;

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QDir(home.path()).mkpath("tmp");
    QProcessEnvironment env = x.appEnvironment(home.path());
    env.insert("TMPDIR", home.path() + "/tmp");
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(QUENDLE_APP_BINARY), {});
    ASSERT_TRUE(app.waitForStarted(10000));

    const QImage before = x.waitForScreen([cx](const QImage &shot) { return screenDark(shot.pixel(cx, 16)); });
    ASSERT_FALSE(before.isNull());
    ASSERT_TRUE(screenDark(before.pixel(cx, 16))) << "no notch";
    // The module switched the approval centre on.
    const QString socket = home.path() + "/data/Quendle/agent.sock";
    const QDeadlineTimer socketLimit(120000);
    while (!QFileInfo::exists(socket) && !socketLimit.hasExpired())
        QThread::msleep(100);
    ASSERT_TRUE(QFileInfo::exists(socket)) << qPrintable(socket);
    QThread::msleep(1000);

    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(QUENDLE_STATUSLINE_BINARY), {"claude-ask"});
    ASSERT_TRUE(tool.waitForStarted(10000));
    tool.write(R"({"hook_event_name":"PermissionRequest","tool_name":"Bash","tool_input":{"command":"ls -la"},)"
               R"("session_id":"s-1","cwd":"/home/a/orbit"})");
    ASSERT_TRUE(tool.waitForBytesWritten(5000));
    tool.closeWriteChannel();

    // The card's title and buttons below the notch.
    const QRect texts(cx - 110, 45, 300, 50);
    const auto cardShown = [&](const QImage &shot) {
        return screenDark(shot.pixel(cx - 200, 60)) && screenBrightPixels(shot, texts) > 40;
    };
    const QImage shot = x.waitForScreen(cardShown);
    ASSERT_TRUE(!shot.isNull() && cardShown(shot)) << "no card for the request";
    EXPECT_EQ(tool.state(), QProcess::Running) << "the tool waits for the answer";

    // Allow is the card's primary button, right of the middle.
    ASSERT_EQ(x.run("xdotool", {"mousemove", QString::number(cx + 78), "120", "click", "1"}), 0);
    ASSERT_TRUE(tool.waitForFinished(15000));
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_EQ(tool.readAllStandardOutput(),
              R"({"hookSpecificOutput":{"decision":{"behavior":"allow"},"hookEventName":"PermissionRequest"}})");

    ::kill(pid_t(app.processId()), SIGTERM);
    EXPECT_TRUE(app.waitForFinished(15000));
    EXPECT_FALSE(QFileInfo::exists(socket)) << "the socket goes with the app";
}
