#include "services/SystemPower.h"

#include "platform/linux/LinuxPowerSources.h"

#include <atomic>

namespace quendle {

namespace {
std::atomic<PowerSources *> replacement{nullptr};
}

PowerSources &systemPowerSources()
{
    if (PowerSources *sources = replacement.load())
        return *sources;
    static LinuxPowerSources linuxSources;
    return linuxSources;
}

void setSystemPowerSources(PowerSources *sources) { replacement.store(sources); }

BatteryReading readBatteryState() { return readBatteryState(systemPowerSources()); }

bool readRootDomainFlag(const QString &key) { return readRootDomainFlag(systemPowerSources(), key); }

} // namespace quendle
