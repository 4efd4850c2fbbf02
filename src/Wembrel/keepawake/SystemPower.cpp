#include "Wembrel/keepawake/SystemPower.h"

#include "Wembrel/platform/linux/LinuxPowerSources.h"

#include <atomic>

namespace quendle {

namespace {
std::atomic<PowerFacts *> replacement{nullptr};
}

PowerFacts &systemPowerFacts()
{
    if (PowerFacts *facts = replacement.load())
        return *facts;
    static LinuxPowerSources linuxSources;
    return linuxSources;
}

void setSystemPowerFacts(PowerFacts *facts) { replacement.store(facts); }

BatteryReading readBatteryState(const PowerFacts &facts)
{
    return PowerSources::reading(facts.sources().value_or(QList<QVariantMap>{}));
}

BatteryReading readBatteryState() { return readBatteryState(systemPowerFacts()); }

bool readRootDomainFlag(const PowerFacts &facts, const QString &key)
{
    const QVariant value = facts.rootDomainProperty(key);
    return value.typeId() == QMetaType::Bool && value.toBool();
}

bool readRootDomainFlag(const QString &key) { return readRootDomainFlag(systemPowerFacts(), key); }

} // namespace quendle
