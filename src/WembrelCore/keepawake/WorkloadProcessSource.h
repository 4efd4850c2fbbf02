#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// What the workload scanner reads of the process table. Each read may fail
// for a process that went away; the scanner then skips it.
class WorkloadProcessSource
{
public:
    virtual ~WorkloadProcessSource() = default;

    virtual qint32 ownPid() = 0;
    virtual uint currentUid() = 0;
    virtual QList<qint32> pids() = 0;
    // The kernel's short process name (cut at 15 characters on Linux).
    virtual std::optional<QString> name(qint32 pid) = 0;
    virtual std::optional<uint> effectiveUid(qint32 pid) = 0;
    // Start time in microseconds since 1970.
    virtual std::optional<quint64> startMicros(qint32 pid) = 0;
    virtual std::optional<QString> executablePath(qint32 pid) = 0;
    virtual std::optional<QStringList> arguments(qint32 pid) = 0;
    virtual std::optional<QString> workingFolder(qint32 pid) = 0;
    // User plus system CPU seconds.
    virtual std::optional<double> cpuTime(qint32 pid) = 0;
};

// The process table from /proc (another root for tests). Only the user's own
// processes are read beyond their name and owner.
class ProcWorkloadSource : public WorkloadProcessSource
{
public:
    explicit ProcWorkloadSource(QString root = QStringLiteral("/proc"));

    qint32 ownPid() override;
    uint currentUid() override;
    QList<qint32> pids() override;
    std::optional<QString> name(qint32 pid) override;
    std::optional<uint> effectiveUid(qint32 pid) override;
    std::optional<quint64> startMicros(qint32 pid) override;
    std::optional<QString> executablePath(qint32 pid) override;
    std::optional<QStringList> arguments(qint32 pid) override;
    std::optional<QString> workingFolder(qint32 pid) override;
    std::optional<double> cpuTime(qint32 pid) override;

    // Argument areas larger than this are cut.
    static constexpr qsizetype maxArguments = 262144;

private:
    QString path(qint32 pid, const char *leaf) const;
    std::optional<QList<QByteArray>> statFields(qint32 pid) const;

    QString m_root;
};

} // namespace quendle
