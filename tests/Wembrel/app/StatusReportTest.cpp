#include "Wembrel/app/StatusReport.h"
#include "WembrelCore/foundation/ReferenceDate.h"
#include "WembrelCore/keepawake/KeepAwakeLog.h"
#include "ListeningChild.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

QByteArray logWith(const QList<KeepAwakeLogEntry> &entries) { return KeepAwakeLog{entries}.encode(); }

} // namespace

TEST(StatusReportTest, KeepAwakeIsNullWithoutAUsableLog)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keepawake-log.json");
    const QByteArray expected = R"({
    "app": "Quendle",
    "devServers": [
    ],
    "keepAwake": {
        "lastEvent": null
    },
    "version": "1.2"
})";
    // Missing, damaged and empty logs all read as "no last event".
    EXPECT_EQ(StatusReport::statusDocument("1.2", {}, path), expected);
    writeFile(path, "{not json");
    EXPECT_EQ(StatusReport::statusDocument("1.2", {}, path), expected);
    writeFile(path, logWith({}));
    EXPECT_EQ(StatusReport::statusDocument("1.2", {}, path), expected);
}

TEST(StatusReportTest, TellsTheServersAndTheLastKeepAwakeEvent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keepawake-log.json");
    const QDateTime at = QDateTime::fromString("2026-03-01T10:00:00Z", Qt::ISODate);
    writeFile(path, logWith({{at.addSecs(-60), "started", "manual", 80}, {at, "workDone", "build finished", std::nullopt}}));
    const auto scan = [] {
        return QList<StatusReport::DevServerEntry>{{5173, "Vite", "shop", 311}, {8000, "Django", std::nullopt, 42}};
    };

    const QByteArray text = StatusReport::statusDocument("1.2", scan, path);
    // Sorted keys at every level.
    EXPECT_LT(text.indexOf("\"framework\""), text.indexOf("\"pid\""));
    EXPECT_LT(text.indexOf("\"pid\""), text.indexOf("\"port\""));
    EXPECT_LT(text.indexOf("\"at\""), text.indexOf("\"lastEvent\""));
    const QJsonObject document = QJsonDocument::fromJson(text).object();
    const QJsonArray servers = document.value("devServers").toArray();
    ASSERT_EQ(servers.size(), 2);
    EXPECT_EQ(servers.at(0).toObject(), (QJsonObject{{"port", 5173}, {"framework", "Vite"}, {"project", "shop"}, {"pid", 311}}));
    EXPECT_TRUE(servers.at(1).toObject().value("project").isNull());
    EXPECT_EQ(document.value("keepAwake").toObject(),
              (QJsonObject{{"lastEvent", "workDone"}, {"reason", "build finished"}, {"at", "2026-03-01T10:00:00Z"}}));
}

TEST(StatusReportTest, SkillFileTellsAgentsHowToAsk)
{
    EXPECT_EQ(StatusReport::agentSkillPath("/home/u"), "/home/u/.agents/skills/quendle/SKILL.md");
    const QStringList lines = StatusReport::agentSkillText("/opt/q/quendle").split('\n');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.at(1), "name: quendle");
    EXPECT_EQ(lines.at(4), "Run `\"/opt/q/quendle\" --status --json` to get JSON with `devServers` (port, framework, "
                           "project, pid) and");
    EXPECT_TRUE(StatusReport::agentSkillText({}).contains("\"/usr/bin/quendle\" --status"));
    EXPECT_FALSE(StatusReport::agentSkillText("/x").endsWith('\n'));
}

// The real program, without a display, in a home of its own.
TEST(StatusReportProcessTest, StatusRunsWithoutADisplayAndPrintsTheDocument)
{
    QTemporaryDir home;
    const QString data = home.filePath("data");
    writeFile(data + "/Quendle/keepawake-log.json",
              logWith({{QDateTime::fromString("2026-03-01T10:00:00Z", Qt::ISODate), "started", "manual", std::nullopt}}));
    const QString snapshots = home.filePath("snaps");

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_DATA_HOME", data);
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(environment);
    process.start(QUENDLE_APP_BINARY, {"--status", "--json", "--snapshots", snapshots});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    const QByteArray out = process.readAllStandardOutput();
    EXPECT_TRUE(out.endsWith("}\n"));
    const QJsonObject document = QJsonDocument::fromJson(out).object();
    EXPECT_EQ(document.value("app").toString(), "Quendle");
    EXPECT_EQ(document.value("keepAwake").toObject().value("lastEvent").toString(), "started");
    // Status wins: no snapshot was rendered, and nothing was written into the home.
    EXPECT_FALSE(QFileInfo::exists(snapshots));
    EXPECT_FALSE(QFileInfo::exists(home.filePath("config")));
}

// The status document lists a server the test starts, through the full scanner.
TEST(StatusReportTest, ScanListsAListeningServerOfThisUser)
{
    QTemporaryDir project;
    const ListeningChild child({"127.0.0.1"}, project.path());
    ASSERT_TRUE(child.ok());
    const QList<StatusReport::DevServerEntry> entries = StatusReport::scanDevServers();
    const auto found = std::find_if(entries.cbegin(), entries.cend(), [&](const StatusReport::DevServerEntry &entry) {
        return entry.port == child.ports().first();
    });
    ASSERT_NE(found, entries.cend());
    EXPECT_EQ(found->pid, child.pid());
    EXPECT_EQ(found->framework, "Python");
    EXPECT_EQ(found->project, QFileInfo(project.path()).fileName());
}
