#include "WembrelCore/keepawake/WorkloadProcessSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace quendle {

namespace {

std::optional<QByteArray> workloadProcRead(const QString &path, qsizetype cap)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(cap);
}

std::optional<QString> workloadProcLink(const QString &path)
{
    const QString target = QFileInfo(path).symLinkTarget();
    if (target.isEmpty())
        return std::nullopt;
    return target;
}

} // namespace

ProcWorkloadSource::ProcWorkloadSource(QString root) : m_root(std::move(root)) {}

QString ProcWorkloadSource::path(qint32 pid, const char *leaf) const
{
    return m_root + u'/' + QString::number(pid) + u'/' + QLatin1StringView(leaf);
}

qint32 ProcWorkloadSource::ownPid() { return qint32(::getpid()); }

uint ProcWorkloadSource::currentUid() { return uint(::geteuid()); }

QList<qint32> ProcWorkloadSource::pids()
{
    QList<qint32> out;
    for (const QString &entry : QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint32 pid = entry.toInt(&ok);
        if (ok && pid > 0)
            out.append(pid);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<QString> ProcWorkloadSource::name(qint32 pid)
{
    const auto bytes = workloadProcRead(path(pid, "comm"), 64);
    if (!bytes)
        return std::nullopt;
    QByteArray name = *bytes;
    if (name.endsWith('\n'))
        name.chop(1);
    if (name.isEmpty())
        return std::nullopt;
    return QString::fromUtf8(name);
}

std::optional<uint> ProcWorkloadSource::effectiveUid(qint32 pid)
{
    const auto status = workloadProcRead(path(pid, "status"), 8192);
    if (!status)
        return std::nullopt;
    for (const QByteArray &line : status->split('\n')) {
        if (!line.startsWith("Uid:"))
            continue;
        const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
        bool ok = false;
        const uint euid = ids.size() >= 2 ? ids[1].toUInt(&ok) : 0;
        return ok ? std::optional<uint>(euid) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<QList<QByteArray>> ProcWorkloadSource::statFields(qint32 pid) const
{
    const auto stat = workloadProcRead(path(pid, "stat"), 4096);
    if (!stat)
        return std::nullopt;
    // The name in parentheses may hold spaces; the fields follow the last ')'.
    const qsizetype close = stat->lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    QList<QByteArray> fields = stat->mid(close + 2).trimmed().split(' ');
    if (fields.size() < 20)
        return std::nullopt;
    return fields;
}

std::optional<quint64> ProcWorkloadSource::startMicros(qint32 pid)
{
    const auto fields = statFields(pid);
    const auto stat = workloadProcRead(m_root + QStringLiteral("/stat"), 65536);
    if (!fields || !stat)
        return std::nullopt;
    quint64 bootSeconds = 0;
    for (const QByteArray &line : stat->split('\n')) {
        if (line.startsWith("btime "))
            bootSeconds = line.mid(6).trimmed().toULongLong();
    }
    bool ok = false;
    // starttime is field 22 of the whole line, 20 here: clock ticks after boot.
    const quint64 ticks = (*fields)[19].toULongLong(&ok);
    const long perSecond = ::sysconf(_SC_CLK_TCK);
    if (!ok || bootSeconds == 0 || perSecond <= 0)
        return std::nullopt;
    return bootSeconds * 1000000ULL + ticks * 1000000ULL / quint64(perSecond);
}

std::optional<QString> ProcWorkloadSource::executablePath(qint32 pid) { return workloadProcLink(path(pid, "exe")); }

std::optional<QStringList> ProcWorkloadSource::arguments(qint32 pid)
{
    const auto bytes = workloadProcRead(path(pid, "cmdline"), maxArguments);
    if (!bytes || bytes->isEmpty())
        return std::nullopt;
    QByteArray area = *bytes;
    if (area.endsWith('\0'))
        area.chop(1);
    QStringList argv;
    for (const QByteArray &arg : area.split('\0'))
        argv.append(QString::fromUtf8(arg));
    return argv;
}

std::optional<QString> ProcWorkloadSource::workingFolder(qint32 pid) { return workloadProcLink(path(pid, "cwd")); }

std::optional<double> ProcWorkloadSource::cpuTime(qint32 pid)
{
    const auto fields = statFields(pid);
    const long ticks = ::sysconf(_SC_CLK_TCK);
    if (!fields || ticks <= 0)
        return std::nullopt;
    bool okUser = false, okSystem = false;
    const double user = (*fields)[11].toDouble(&okUser);
    const double system = (*fields)[12].toDouble(&okSystem);
    if (!okUser || !okSystem)
        return std::nullopt;
    return (user + system) / double(ticks);
}

} // namespace quendle
