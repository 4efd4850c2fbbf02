#pragma once

#include "WembrelCore/settings/SettingKey.h"

// Development servers.
namespace quendle::Keys {

inline const SettingKey<bool> devAlertAllListeners{"devServers.alertAllListeners", false};
inline const SettingKey<QList<qint64>> devFavoritePorts{"devServers.favoritePorts", {}};
inline const SettingKey<QList<qint64>> devIgnoredPorts{"devServers.ignoredPorts", {}};
inline const SettingKey<qint64> devScanInterval{"devServers.scanInterval", 3};
inline const SettingKey<QList<qint64>> devWatchedPorts{"devServers.watchedPorts", {}};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerRuntimeKeys(SettingRegistry &registry);
} // namespace quendle
