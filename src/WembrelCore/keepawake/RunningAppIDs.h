#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

namespace quendle {

// Which application a process was started as, from its environment
// (/proc/PID/environ): the desktop file id the launcher set, or the Flatpak or
// Snap name. These are the ids the keep-awake app rule lists.
namespace RunningAppIDs {

QSet<QString> fromEnviron(const QByteArray &environ);

} // namespace RunningAppIDs

} // namespace quendle
