#pragma once

#include "WembrelCore/keepawake/CPUSampler.h"
#include "WembrelCore/runtime/RuntimeRecords.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace quendle {

// How often the Dev Servers module scans.
namespace DevScanCadence {
inline constexpr double background = 10;
// The setting clamped to 2…10 s while the panel shows; 10 s otherwise.
double interval(int setting, bool visible);
} // namespace DevScanCadence

// Turns the machine's listening sockets into port rows and the user's dev
// servers. Costly facts of a process are gathered once per process lifetime;
// one lock covers a whole scan, so one scanner may be shared between threads.
class DevServerScanner {
public:
    // The cached facts of one process, valid while its identity stays.
    struct Entry {
        ProcessIdentity identity;
        QString name;
        QStringList argv;
        std::optional<QString> cwd;
        std::optional<Runtime> runtime;
        Framework framework = Framework::other;
        std::optional<QString> project;
        quint32 uid = 0;
        qint32 pgid = 0;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    explicit DevServerScanner(QString procRoot = QStringLiteral("/proc"));

    ScanResult scan(const QSet<int> &ignoredPorts = {}, bool loads = false);
    int cachedProcessCount() const;

    // The user's kubectl port forwards and cloudflared tunnels.
    static QList<Tunnel> scanTunnels(const QString &procRoot = QStringLiteral("/proc"));
    // The package manifest's dependency names and the marker files present.
    static std::pair<QSet<QString>, QSet<QString>> projectSignals(const QString &folder);

private:
    std::optional<Entry> entry(qint32 pid);

    QString m_root;
    mutable QMutex m_lock;
    QHash<qint32, Entry> m_cache;
    CPUSampler m_cpu;
};

} // namespace quendle
