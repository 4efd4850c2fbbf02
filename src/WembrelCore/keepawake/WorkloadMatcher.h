#pragma once

#include "WembrelCore/keepawake/KeepAwakeRecords.h"
#include "WembrelCore/keepawake/WorkloadRule.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <optional>

namespace quendle {

// Matches a process against the workload rules.
namespace WorkloadMatcher {

// Ten agents, then twenty-two builds.
const QList<WorkloadRule> &defaultRules();
// Arguments that mark a process that is no agent (a browser's native-messaging host).
const QSet<QString> &notAgentArguments();
// Interpreters and shells whose processes are examined whatever their name.
const QSet<QString> &launcherNames();

// The lower-cased names a path stands for: its last component, and the one
// before a trailing "versions" folder (".../claude/versions/2.0.14").
QStringList pathNames(const QString &word);

// The first rule that matches, as a workload without folder, start or CPU.
std::optional<Workload> match(qint32 pid, const QString &name, const QStringList &argv, double cpu,
                              const QList<WorkloadRule> &rules);

} // namespace WorkloadMatcher

} // namespace quendle
