// The running app on a real X server: a Claude Code hook file dropped in the
// inbox shows its card at the notch and is kept in the alert history file.
#include "WembrelCore/agents/AgentKeys.h"
#include "WembrelCore/foundation/BuildInfo.h"
#include "WembrelCore/integrations/KnownPaths.h"
#include "WembrelCore/settings/FileUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QDeadlineTimer>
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
    // Where the hooks write: the app's own data folder.
    const QString dataFolder = home.path() + "/data/" + quendle::KnownPaths::dataFolder();

    // The notch is up, and the watcher with it.
    const QImage before = x.waitForScreen([cx](const QImage &shot) { return screenDark(shot.pixel(cx, 16)); });
    ASSERT_FALSE(before.isNull());
    const QString inbox = dataFolder + "/inbox/";
    const QDeadlineTimer startLimit(120000);
    while (!QFileInfo(inbox).isDir() && !startLimit.hasExpired())
        QThread::msleep(100);
    ASSERT_TRUE(QFileInfo(inbox).isDir()) << qPrintable(dataFolder);
    // The app empties the inbox when it starts watching it, and reads (and
    // removes) what comes later: a file that is not an event is gone once
    // either has happened, and then the next file is read.
    {
        QFile sentinel(inbox + "claude-1-1.json");
        ASSERT_TRUE(sentinel.open(QIODevice::WriteOnly));
        sentinel.write("not an event");
    }
    while (QFileInfo::exists(inbox + "claude-1-1.json") && !startLimit.hasExpired())
        QThread::msleep(100);
    ASSERT_FALSE(QFileInfo::exists(inbox + "claude-1-1.json")) << "the app never took up its inbox";

    // Written aside and renamed in, as the hook command does.
    {
        QFile file(inbox + "claude-4242-1700000000.json.tmp");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"agent":"claude","event":"notification","project":"orbit","session":"s-1"})");
    }
    ASSERT_TRUE(QFile::rename(inbox + "claude-4242-1700000000.json.tmp", inbox + "claude-4242-1700000000.json"));

    // Below the notch, where the card's title and message stand on its dark face.
    const QRect texts(cx - 110, 45, 300, 50);
    EXPECT_EQ(screenBrightPixels(before, texts), 0);
    const auto cardShown = [&](const QImage &shot) {
        return screenDark(shot.pixel(cx - 200, 60)) && screenBrightPixels(shot, texts) > 40;
    };
    const QImage shot = x.waitForScreen(cardShown);
    EXPECT_TRUE(!shot.isNull() && cardShown(shot)) << "no card after the hook file";

    // Saved after a short quiet period; a development run's data folder goes at quit.
    const QString history = dataFolder + "/alerts.json";
    int records = 0;
    const QDeadlineTimer saveLimit(120000);
    while ((records = hookCardRecords(history, "Claude Code needs you")) == 0 && !saveLimit.hasExpired())
        QThread::msleep(100);
    EXPECT_EQ(records, 1) << "no record in " << qPrintable(history);

    ::kill(pid_t(app.processId()), SIGTERM);
    EXPECT_TRUE(app.waitForFinished(15000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    // The data folder is the user's: the record outlives the run.
    EXPECT_EQ(hookCardRecords(history, "Claude Code needs you"), 1);
}
