// The running app on a real X server: a Claude Code hook file dropped in the
// inbox shows its card at the notch and is kept in the alert history file.
#include "Wembrel/app/AppBundle.h"
#include "WembrelCore/agents/AgentKeys.h"
#include "WembrelCore/foundation/BuildInfo.h"
#include "WembrelCore/integrations/KnownPaths.h"
#include "WembrelCore/settings/FileUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

#include "XvfbServer.h"

namespace {

constexpr int hookCardScreenWidth = 1512;
constexpr int hookCardScreenHeight = 982;

// The history file's records with the given title.
int hookCardRecords(const QString &path, const QString &title)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    int found = 0;
    for (const QJsonValue &value : root.value(QStringLiteral("records")).toArray())
        found += value.toObject().value(QStringLiteral("title")).toString() == title ? 1 : 0;
    return found;
}

} // namespace

TEST(NotchOnScreen, AClaudeHookFileShowsItsCardAndLandsInTheHistory)
{
    XServer x;
    if (!x.start(QStringLiteral("%1x%2x24").arg(hookCardScreenWidth).arg(hookCardScreenHeight)))
        GTEST_SKIP() << "no Xvfb";
    if (const QString tool = XServer::missingTool(); !tool.isEmpty())
        GTEST_SKIP() << "no " << qPrintable(tool);
    ASSERT_TRUE(x.prepareScreen("#3060A0", hookCardScreenHeight));
    const int cx = hookCardScreenWidth / 2;

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    {
        // The inbox is read only while its setting is on.
        quendle::FileUserDefaults defaults(home.path() + "/config/Quendle",
                                           QString::fromLatin1(quendle::BuildInfo::bundleIdentifier));
        quendle::SettingsStore settings(defaults);
        settings.setValue(quendle::Keys::claudeHookInbox, true);
        ASSERT_TRUE(defaults.flush());
    }
    QDir(home.path()).mkpath("tmp");
    QProcessEnvironment env = x.appEnvironment(home.path());
    env.insert("TMPDIR", home.path() + "/tmp");
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(QUENDLE_APP_BINARY), {});
    ASSERT_TRUE(app.waitForStarted(10000));
    const QString dataFolder = quendle::AppBundle::supportRoot(!quendle::BuildInfo::isRelease, home.path() + "/data",
                                                               app.processId(), home.path() + "/tmp")
                               + '/' + quendle::KnownPaths::dataFolder();

    // The notch is up, and the watcher with it.
    const QImage before = x.waitForScreen([cx](const QImage &shot) { return screenDark(shot.pixel(cx, 16)); });
    ASSERT_FALSE(before.isNull());
    ASSERT_TRUE(QFileInfo(dataFolder + "/inbox").isDir()) << qPrintable(dataFolder);
    QThread::msleep(1000);

    // Written aside and renamed in, as the hook command does.
    const QString inbox = dataFolder + "/inbox/";
    {
        QFile file(inbox + "claude-4242-1700000000.json.tmp");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"agent":"claude","event":"notification","project":"orbit","session":"s-1"})");
    }
    ASSERT_TRUE(QFile::rename(inbox + "claude-4242-1700000000.json.tmp", inbox + "claude-4242-1700000000.json"));

    // Below the notch, where the card's title and message stand on its dark face.
    const QRect texts(cx - 110, 45, 300, 50);
    EXPECT_EQ(screenBrightPixels(before, texts), 0);
    QImage shot;
    bool shown = false;
    for (int attempt = 0; attempt < 50 && !shown; ++attempt) {
        QThread::msleep(200);
        shot = x.screenshot();
        shown = !shot.isNull() && screenDark(shot.pixel(cx - 200, 60)) && screenBrightPixels(shot, texts) > 40;
    }
    EXPECT_TRUE(shown) << "no card after the hook file";

    // Saved after a short quiet period; a development run's data folder goes at quit.
    const QString history = dataFolder + "/alerts.json";
    int records = 0;
    for (int attempt = 0; attempt < 50 && records == 0; ++attempt) {
        QThread::msleep(200);
        records = hookCardRecords(history, "Claude Code needs you");
    }
    EXPECT_EQ(records, 1) << "no record in " << qPrintable(history);

    ::kill(pid_t(app.processId()), SIGTERM);
    EXPECT_TRUE(app.waitForFinished(15000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    if (quendle::BuildInfo::isRelease) {
        EXPECT_EQ(hookCardRecords(history, "Claude Code needs you"), 1);
    }
}
