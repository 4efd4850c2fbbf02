#include "WembrelCore/runtime/RuntimeKeys.h"

#include "WembrelCore/settings/SettingRegistry.h"

namespace quendle {

void registerRuntimeKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    using namespace Keys;
    registry.add(devAlertAllListeners, anyValue<bool>());
    registry.add(devScanInterval, intRange(2, 10));
    const auto ports = decoded<QList<qint64>>([](const QList<qint64> &list) {
        return list.size() <= 200 && std::all_of(list.begin(), list.end(), [](qint64 p) { return p >= 1 && p <= 65535; });
    });
    registry.add(devWatchedPorts, ports);
    registry.add(devIgnoredPorts, ports);
    registry.add(devFavoritePorts, ports);
}

} // namespace quendle
