#include "WembrelCore/keepawake/KeepAwakeRecords.h"

#include "WembrelCore/keepawake/WorkloadMatcher.h"
#include "WembrelCore/keepawake/WorkloadProcessSource.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

// Linux cuts process names at 15 characters: a cut name still leads to a longer first word.
constexpr qsizetype scannerCutName = 15;

bool scannerWorthExamining(const QString &name, const QSet<QString> &firstWords)
{
    static const QRegularExpression versionName(u"^\\d+\\.\\d+\\.\\d+"_s);
    if (firstWords.contains(name) || WorkloadMatcher::launcherNames().contains(name) || name.startsWith(u"python"_s))
        return true;
    if (!name.isEmpty() && name[0].isDigit() && name[0].unicode() < 128 && versionName.match(name).hasMatch())
        return true;
    if (name.size() == scannerCutName) {
        for (const QString &word : firstWords) {
            if (word.startsWith(name))
                return true;
        }
    }
    return false;
}

} // namespace

QList<Workload> WorkloadScanner::scan(const QList<WorkloadRule> &rules, WorkloadProcessSource &processes,
                                     const QDateTime &now)
{
    std::lock_guard guard(m_lock);
    if (rules.isEmpty())
        return {};

    QSet<QString> firstWords;
    for (const WorkloadRule &rule : rules) {
        const QStringList parts = rule.match.toLower().split(u' ', Qt::SkipEmptyParts);
        if (!parts.isEmpty())
            firstWords.insert(parts.first());
    }

    const uint uid = processes.currentUid();
    const qint32 self = processes.ownPid();
    QSet<qint32> seen;
    QList<Workload> result;
    const CPUSampler::CpuTimeReader cpuTime = [&processes](qint32 pid) { return processes.cpuTime(pid); };

    for (const qint32 pid : processes.pids()) {
        if (pid == self || pid <= 0)
            continue;
        const auto rawName = processes.name(pid);
        if (!rawName)
            continue;
        const QString name = rawName->toLower();
        if (!scannerWorthExamining(name, firstWords))
            continue;
        // Only the user's own processes are read any further.
        const auto owner = processes.effectiveUid(pid);
        if (!owner || *owner != uid)
            continue;
        const auto start = processes.startMicros(pid);
        if (!start)
            continue;
        const auto path = processes.executablePath(pid);
        if (!path)
            continue;
        seen.insert(pid);

        QStringList argv;
        const auto cached = m_argvCache.constFind(pid);
        if (cached != m_argvCache.constEnd() && cached->startMicros == *start && cached->path == *path) {
            argv = cached->argv;
        } else {
            argv = processes.arguments(pid).value_or(QStringList());
            m_argvCache.insert(pid, ArgvEntry{pid, *start, *path, argv});
        }

        const double cpu = m_sampler.percent(pid, now, cpuTime).value_or(-1);
        auto workload = WorkloadMatcher::match(pid, name, argv, cpu, rules);
        if (!workload)
            continue;
        if (workload->kind == WorkloadKind::agent && (workload->label == u"claude"_s || workload->label == u"codex"_s)) {
            workload->cwd = processes.workingFolder(pid);
            workload->started = QDateTime::fromMSecsSinceEpoch(qint64(*start / 1000), Qt::UTC);
        }
        workload->cpu = cpu;
        result.append(*workload);
    }

    m_sampler.retain(seen);
    m_argvCache.removeIf([&](const auto &entry) { return !seen.contains(entry.key()); });
    return result;
}

} // namespace quendle
