#pragma once

#include "WembrelCore/keepawake/PowerFacts.h"
#include "WembrelCore/vitals/BatteryState.h"

namespace quendle {

// Power sources from UPower over the system bus, falling back to
// /sys/class/power_supply when UPower cannot be reached; the lid from logind.
class LinuxPowerSources : public PowerFacts {
public:
    struct Options {
        QString sysfsRoot = PowerSources::defaultRoot;
        bool useSystemBus = true;
    };

    LinuxPowerSources();
    explicit LinuxPowerSources(Options options);

    std::optional<QList<QVariantMap>> sources() const override;
    QVariant rootDomainProperty(const QString &key) const override;

private:
    std::optional<QList<QVariantMap>> upowerSources() const;

    Options m_options;
};

} // namespace quendle
