#pragma once

#include <QString>

// The bus names, paths and interfaces of the system services the Linux
// adapters talk to, spelled once.
namespace quendle::SystemBusNames {

inline const QString logind = QStringLiteral("org.freedesktop.login1");
inline const QString logindPath = QStringLiteral("/org/freedesktop/login1");
inline const QString logindManager = QStringLiteral("org.freedesktop.login1.Manager");
inline const QString logindSession = QStringLiteral("org.freedesktop.login1.Session");
inline const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
inline const QString upower = QStringLiteral("org.freedesktop.UPower");
inline const QString upowerPath = QStringLiteral("/org/freedesktop/UPower");
inline const QString upowerDisplayDevice = QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice");
inline const QString screenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
inline const QString screenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

} // namespace quendle::SystemBusNames
