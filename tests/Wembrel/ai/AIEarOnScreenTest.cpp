// The running app on a real X server: Claude Code transcript lines written
// into the home's projects folder bring up the AI working ear at the notch.
#include <QDateTime>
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

constexpr int aiEarScreenWidth = 1512;
constexpr int aiEarScreenHeight = 982;

void aiEarAppendTranscript(const QString &path)
{
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    const QString session = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(QStringLiteral(R"({"type":"user","message":{"role":"user","content":"Add rate limits"},)"
                              R"("timestamp":"%1","sessionId":"%2","cwd":"/work/orbit","gitBranch":"main"})"
                              "\n")
                   .arg(now, session)
                   .toUtf8());
    file.write(QStringLiteral(R"({"type":"assistant","message":{"id":"m1","model":"claude-sonnet-4-6","content":)"
                              R"([{"type":"tool_use","id":"t-1","name":"Read","input":{"file_path":"/work/orbit/a.txt"}}],)"
                              R"("usage":{"input_tokens":1200,"output_tokens":300}},"timestamp":"%1","sessionId":"%2",)"
                              R"("cwd":"/work/orbit","gitBranch":"main"})"
                              "\n")
                   .arg(now, session)
                   .toUtf8());
}

} // namespace

TEST(NotchOnScreen, ClaudeTranscriptLinesShowTheAIWorkingEar)
{
    XServer x;
    if (!x.start(QStringLiteral("%1x%2x24").arg(aiEarScreenWidth).arg(aiEarScreenHeight)))
        GTEST_SKIP() << "no Xvfb";
    if (const QString tool = XServer::missingTool(); !tool.isEmpty())
        GTEST_SKIP() << "no " << qPrintable(tool);
    ASSERT_TRUE(x.prepareScreen("#3060A0", aiEarScreenHeight));
    const int cx = aiEarScreenWidth / 2;

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Claude Code is set up: its projects folder exists before the app starts.
    const QString project = home.path() + "/.claude/projects/-work-orbit";
    ASSERT_TRUE(QDir().mkpath(project));
    QDir(home.path()).mkpath("tmp");
    QProcessEnvironment env = x.appEnvironment(home.path());
    env.insert("TMPDIR", home.path() + "/tmp");
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(QUENDLE_APP_BINARY), {});
    ASSERT_TRUE(app.waitForStarted(10000));

    // The notch is up, closed, with no ear beside it.
    const QImage before = x.waitForScreen([cx](const QImage &shot) { return screenDark(shot.pixel(cx, 16)); });
    ASSERT_FALSE(before.isNull());
    const QRect leftEar(cx - 150, 6, 60, 20);
    EXPECT_FALSE(screenDark(before.pixel(cx - 150, 16)));
    EXPECT_EQ(screenBrightPixels(before, leftEar), 0);

    // The agent keeps writing, as a working session does; the transcripts are
    // indexed after the launch settle period and followed from then on.
    const QString transcript = project + "/0f8fad5b-d9cb-469f-a165-70867728950e.jsonl";
    int looks = 0;
    const auto earShown = [&](const QImage &shot) {
        return screenDark(shot.pixel(cx - 150, 26)) && screenBrightPixels(shot, leftEar) > 20;
    };
    const QImage shot = x.waitForScreen([&](const QImage &s) {
        if (looks++ % 5 == 0)
            aiEarAppendTranscript(transcript);
        return earShown(s);
    }, 180000);
    EXPECT_TRUE(!shot.isNull() && earShown(shot)) << "no working ear after the transcript lines";

    ::kill(pid_t(app.processId()), SIGTERM);
    EXPECT_TRUE(app.waitForFinished(15000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
}
