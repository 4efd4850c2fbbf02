#pragma once

#include <QString>

namespace quendle {

// Elapsed times and hour counts of the keep-awake surfaces.
namespace KeepAwakeText {
// "<1m", "12m", "2h 5m", "3h".
QString elapsed(double seconds);
// "30 min", "8 h", "1.5 h".
QString hours(double hours);
} // namespace KeepAwakeText

// Display names of coding agents and other workloads.
namespace WorkloadNames {
// "claude" gives "Claude Code"; an unknown label comes back unchanged.
QString name(const QString &label);
// The first word of a display name.
QString shortName(const QString &name);
} // namespace WorkloadNames

} // namespace quendle
