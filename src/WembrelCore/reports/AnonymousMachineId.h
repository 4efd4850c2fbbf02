#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// The anonymous machine identifier sent with reports: an app-specific hash of
// the system's machine id, so the raw id (which other software uses to track
// the machine) never leaves it.
namespace AnonymousMachineId {

// Lower-case hex SHA-256 of the app's salt and the trimmed machine id; none
// when the id is empty.
std::optional<QString> fromMachineId(const QByteArray &machineId);
// Reads the first readable, non-empty file of `sources` (by default
// /etc/machine-id, then /var/lib/dbus/machine-id).
std::optional<QString> current(const QStringList &sources = {QStringLiteral("/etc/machine-id"),
                                                               QStringLiteral("/var/lib/dbus/machine-id")});

} // namespace AnonymousMachineId
} // namespace quendle
