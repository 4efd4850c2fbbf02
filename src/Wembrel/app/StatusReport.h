#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quendle {

// What `quendle --status` tells coding agents and scripts without starting the interface.
namespace StatusReport {

// One development server that listens right now.
struct DevServerEntry {
    int port = 0;
    QString framework; // display title
    std::optional<QString> project;
    qint32 pid = 0;
    friend bool operator==(const DevServerEntry &, const DevServerEntry &) = default;
};

using DevServerScan = std::function<QList<DevServerEntry>()>;

// The servers the development-server scanner finds now.
QList<DevServerEntry> scanDevServers();

// The document: app, version, devServers, keepAwake (its last log entry), pretty
// printed with sorted keys. `keepAwakeLog` is the path of keepawake-log.json.
QByteArray statusDocument(const QString &version, const DevServerScan &scan, const QString &keepAwakeLog);
// The same for this build and the user's real data folder (also in harness runs).
QByteArray statusDocument();

// The agent skill file that tells coding agents how to ask for the document.
QString agentSkillPath(const QString &home);
QString agentSkillText(const QString &executable);

} // namespace StatusReport

} // namespace quendle
