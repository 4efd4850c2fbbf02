#pragma once

#include "WembrelCore/runtime/Framework.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// A development server that listens right now.
struct DevServer {
    qint32 pid = 0;
    int port = 0;
    Framework framework = Framework::other;
    std::optional<QString> project;
    std::optional<QString> cwd;
    friend bool operator==(const DevServer &, const DevServer &) = default;
};

// Finds the user's development servers from the kernel's socket table and the
// processes that own the listening sockets (Linux /proc).
namespace DevServerScanner {

struct Listener {
    int port = 0;
    quint64 inode = 0;
    friend bool operator==(const Listener &, const Listener &) = default;
};

// The listening TCP sockets of a /proc/net/tcp or tcp6 table.
QList<Listener> parseListeners(const QByteArray &table);
// The framework a command line runs, or none when it is no development server.
std::optional<Framework> classify(const QStringList &arguments);
QString title(Framework framework);

// The servers of processes of this user, ordered by port.
QList<DevServer> scan(const QSet<int> &ignoredPorts = {}, const QString &procRoot = QStringLiteral("/proc"));

} // namespace DevServerScanner

} // namespace quendle
