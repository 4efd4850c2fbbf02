#include "WembrelCore/runtime/DevServerScanner.h"

#include "WembrelCore/runtime/DevServerClassifier.h"
#include "WembrelCore/runtime/TunnelParser.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

namespace quendle {

namespace {

constexpr qint64 manifestLimit = 65537;

QString folderName(const QString &path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

double DevScanCadence::interval(int setting, bool visible)
{
    const double clamped = std::clamp(setting, 2, 10);
    return visible ? clamped : std::max(background, clamped);
}

DevServerScanner::DevServerScanner(QString procRoot)
    : m_root(std::move(procRoot))
{
}

int DevServerScanner::cachedProcessCount() const
{
    QMutexLocker locker(&m_lock);
    return int(m_cache.size());
}

std::pair<QSet<QString>, QSet<QString>> DevServerScanner::projectSignals(const QString &folder)
{
    QSet<QString> dependencies, markers;
    const QString manifest = folder + QStringLiteral("/package.json");
    struct stat info { };
    const QByteArray encoded = QFile::encodeName(manifest);
    if (::stat(encoded.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size < manifestLimit) {
        QFile file(manifest);
        if (file.open(QIODevice::ReadOnly)) {
            const QJsonDocument document = QJsonDocument::fromJson(file.read(manifestLimit));
            if (document.isObject()) {
                for (const char *key : { "dependencies", "devDependencies" }) {
                    const QJsonValue value = document.object().value(QLatin1String(key));
                    if (value.isObject()) {
                        const QStringList names = value.toObject().keys();
                        dependencies.unite(QSet<QString>(names.cbegin(), names.cend()));
                    }
                }
            }
        }
    }
    for (const char *marker : { "manage.py", "artisan", "Gemfile", "config.ru" }) {
        struct stat markerInfo { };
        if (::lstat(QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(marker)).constData(), &markerInfo) == 0)
            markers.insert(QLatin1String(marker));
    }
    return { dependencies, markers };
}

std::optional<DevServerScanner::Entry> DevServerScanner::entry(qint32 pid)
{
    const auto id = ProcessInspector::identity(pid, m_root);
    if (!id) {
        m_cache.remove(pid);
        return std::nullopt;
    }
    if (const auto cached = m_cache.constFind(pid); cached != m_cache.cend() && cached->identity == *id)
        return *cached;
    const auto snap = ProcessInspector::snapshot(pid, true, m_root);
    if (!snap)
        return std::nullopt;
    Entry out;
    out.identity = snap->identity;
    out.name = snap->name;
    out.argv = snap->argv.isEmpty() ? QStringList { snap->identity.path } : snap->argv;
    out.cwd = snap->cwd;
    out.runtime = DevServerClassifier::runtime(snap->name, out.argv);
    QSet<QString> dependencies, markers;
    if (out.runtime && snap->cwd)
        std::tie(dependencies, markers) = projectSignals(*snap->cwd);
    out.framework = DevServerClassifier::framework(out.argv, dependencies, markers);
    if (snap->cwd && *snap->cwd != u"/" && *snap->cwd != QDir::homePath())
        out.project = folderName(*snap->cwd);
    out.uid = snap->uid;
    out.pgid = ProcessInspector::processGroup(pid, m_root).value_or(0);
    m_cache.insert(pid, out);
    return out;
}

ScanResult DevServerScanner::scan(const QSet<int> &ignoredPorts, bool loads)
{
    QMutexLocker locker(&m_lock);
    ScanResult result;
    const quint32 self = ::getuid();
    QSet<qint32> seen;
    for (const Listener &listener : ListenerScanner::scan(m_root)) {
        if (ignoredPorts.contains(listener.port))
            continue;
        seen.insert(listener.pid);
        const auto found = entry(listener.pid);
        if (!found)
            continue;
        const PortCategory category = DevServerClassifier::category(listener.port, found->name);
        const bool isDevServer = found->uid == self && found->runtime && category != PortCategory::database
            && DevServerClassifier::isDevServer(
                found->name, found->identity.path, found->argv, found->uid, listener.port);
        const QString command = found->argv.mid(0, 6).join(QLatin1Char(' '));
        result.ports.append({ listener, found->name, found->identity.path, found->identity, category, isDevServer,
            found->cwd, command, found->uid == self });
        if (isDevServer) {
            result.servers.append({ listener, found->identity, found->name, *found->runtime, found->framework,
                found->project, found->cwd, command, category, found->pgid });
        }
    }
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        if (seen.contains(it.key()))
            ++it;
        else
            it = m_cache.erase(it);
    }
    if (loads) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QSet<qint32> pids;
        for (const DevServer &server : std::as_const(result.servers))
            pids.insert(server.listener.pid);
        for (const qint32 pid : std::as_const(pids)) {
            const double percent = std::max(0.0, m_cpu.percent(pid, now).value_or(0));
            if (const auto memory = CPUSampler::residentMemory(pid, m_root))
                result.loads.insert(pid, { std::round(percent), *memory & ~quint64(0xFFFFF) });
        }
        m_cpu.retain(pids);
    } else if (!m_cpu.last.isEmpty()) {
        m_cpu = CPUSampler();
    }
    return result;
}

QList<Tunnel> DevServerScanner::scanTunnels(const QString &procRoot)
{
    QList<Tunnel> out;
    const quint32 self = ::getuid();
    for (const ProcessInspector::NamedPID &found :
        ProcessInspector::pids({ QStringLiteral("kubectl"), QStringLiteral("cloudflared") }, procRoot)) {
        if (found.pid <= 0 || ProcessInspector::owner(found.pid, procRoot) != self)
            continue;
        auto tunnel = TunnelParser::parse(found.pid, ProcessInspector::arguments(found.pid, procRoot));
        if (!tunnel)
            continue;
        const auto identity = ProcessInspector::identity(found.pid, procRoot);
        if (!identity)
            continue;
        tunnel->identity = identity;
        out.append(*tunnel);
    }
    return out;
}

} // namespace quendle
