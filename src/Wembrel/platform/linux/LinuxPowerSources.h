#pragma once

#include "services/BatteryReader.h"

namespace quendle {

// Power sources from UPower over the system bus, falling back to
// /sys/class/power_supply when UPower cannot be reached; the lid from logind.
class LinuxPowerSources : public PowerSources {
public:
    struct Options {
        QString sysfsRoot = QStringLiteral("/sys/class/power_supply");
        bool useSystemBus = true;
    };

    LinuxPowerSources();
    explicit LinuxPowerSources(Options options);

    std::optional<QList<QVariantMap>> descriptions() const override;
    QVariant rootDomainProperty(const QString &key) const override;

    // The sysfs snapshot alone; none when the folder cannot be listed.
    std::optional<QList<QVariantMap>> sysfsDescriptions() const;

private:
    std::optional<QList<QVariantMap>> upowerDescriptions() const;

    Options m_options;
};

} // namespace quendle
