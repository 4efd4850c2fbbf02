#pragma once

#include <QString>

namespace quendle {

// What the app, the status-line tool and the daemon agree on to find the
// closed-lid daemon: its names and where its files live on this system.
namespace ClosedLidHelper {

inline const QString label = QStringLiteral("com.quendle.closedlid-helper");
// The systemd units named after the label.
inline const QString serviceUnit = QStringLiteral("com.quendle.closedlid-helper.service");
inline const QString socketUnit = QStringLiteral("com.quendle.closedlid-helper.socket");
// The root-owned socket the daemon serves; systemd creates it from the socket unit.
inline const QString socketPath = QStringLiteral("/run/com.quendle.closedlid-helper.sock");
inline const QString clientIdentifier = QStringLiteral("com.quendle.app");
inline const QString installedBinary = QStringLiteral("/usr/local/libexec/quendle/com.quendle.closedlid-helper");
inline const QString installedService = QStringLiteral("/etc/systemd/system/com.quendle.closedlid-helper.service");
inline const QString installedSocket = QStringLiteral("/etc/systemd/system/com.quendle.closedlid-helper.socket");
inline const QString holdMarker = QStringLiteral("/var/lib/quendle/com.quendle.closedlid-helper.hold");

} // namespace ClosedLidHelper

} // namespace quendle
