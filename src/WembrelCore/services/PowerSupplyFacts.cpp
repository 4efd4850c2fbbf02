#include "services/PowerSupplyFacts.h"

#include "services/BatteryReader.h"

#include <QHash>

#include <cmath>

namespace quendle {

namespace {

// org.freedesktop.UPower.Device Type and State values.
constexpr uint upowerBattery = 2;
constexpr uint upowerUps = 3;
constexpr uint upowerCharging = 1;
constexpr uint upowerFullyCharged = 4;

void putTimes(QVariantMap &description, qint64 toFullSeconds, qint64 toEmptySeconds)
{
    if (toFullSeconds > 0)
        description.insert(PowerSourceKey::timeToFullCharge, int(toFullSeconds / 60));
    if (toEmptySeconds > 0)
        description.insert(PowerSourceKey::timeToEmpty, int(toEmptySeconds / 60));
}

QHash<QByteArray, QByteArray> ueventFields(const QByteArray &text)
{
    QHash<QByteArray, QByteArray> fields;
    for (const QByteArray &line : text.split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0 || !line.startsWith("POWER_SUPPLY_"))
            continue;
        fields.insert(line.left(eq).mid(13), line.mid(eq + 1).trimmed());
    }
    return fields;
}

std::optional<qint64> number(const QHash<QByteArray, QByteArray> &fields, const QByteArray &key)
{
    bool ok = false;
    const qint64 value = fields.value(key).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

bool isPeripheral(const QHash<QByteArray, QByteArray> &fields) { return fields.value("SCOPE") == "Device"; }

} // namespace

QList<QVariantMap> PowerSupplyFacts::fromUPower(bool onBattery, const QList<QVariantMap> &devices)
{
    QList<QVariantMap> descriptions;
    for (const QVariantMap &device : devices) {
        const uint type = device.value(QStringLiteral("Type")).toUInt();
        QVariantMap description;
        if (type == upowerBattery && device.value(QStringLiteral("PowerSupply")).toBool())
            description.insert(PowerSourceKey::type, PowerSourceKey::internalBattery);
        else if (type == upowerUps)
            description.insert(PowerSourceKey::type, PowerSourceKey::ups);
        else
            continue;
        if (device.contains(QStringLiteral("IsPresent")) && !device.value(QStringLiteral("IsPresent")).toBool())
            continue;

        const double energy = device.value(QStringLiteral("Energy")).toDouble();
        const double energyFull = device.value(QStringLiteral("EnergyFull")).toDouble();
        if (energyFull > 0) {
            // Watt-hours as whole milliwatt-hours.
            description.insert(PowerSourceKey::currentCapacity, qint64(std::llround(energy * 1000)));
            description.insert(PowerSourceKey::maxCapacity, qint64(std::llround(energyFull * 1000)));
        } else if (device.contains(QStringLiteral("Percentage"))) {
            description.insert(PowerSourceKey::currentCapacity,
                               qint64(std::llround(device.value(QStringLiteral("Percentage")).toDouble())));
            description.insert(PowerSourceKey::maxCapacity, qint64(100));
        }
        description.insert(PowerSourceKey::powerSourceState,
                           onBattery ? PowerSourceKey::batteryPower : PowerSourceKey::acPower);
        const uint state = device.value(QStringLiteral("State")).toUInt();
        if (state != 0) {
            description.insert(PowerSourceKey::isCharging, state == upowerCharging);
            description.insert(PowerSourceKey::isCharged, state == upowerFullyCharged);
        }
        putTimes(description, device.value(QStringLiteral("TimeToFull")).toLongLong(),
                 device.value(QStringLiteral("TimeToEmpty")).toLongLong());
        descriptions.append(description);
    }
    return descriptions;
}

QList<QVariantMap> PowerSupplyFacts::fromSysfs(const QList<std::pair<QString, QByteArray>> &supplies)
{
    QList<QHash<QByteArray, QByteArray>> parsed;
    bool anyMains = false;
    bool mainsOnline = false;
    bool discharging = false;
    for (const auto &[name, uevent] : supplies) {
        Q_UNUSED(name);
        const auto fields = ueventFields(uevent);
        if (isPeripheral(fields))
            continue;
        const QByteArray type = fields.value("TYPE");
        if (type == "Battery" || type == "UPS") {
            if (fields.value("PRESENT", "1") == "0")
                continue;
            parsed.append(fields);
            discharging = discharging || (type == "Battery" && fields.value("STATUS") == "Discharging");
        } else if (fields.contains("ONLINE")) {
            anyMains = true;
            mainsOnline = mainsOnline || fields.value("ONLINE") == "1";
        }
    }
    // Without an adapter entry, a battery that is not discharging means mains power.
    const bool onAC = anyMains ? mainsOnline : !discharging;

    QList<QVariantMap> descriptions;
    for (const auto &fields : parsed) {
        QVariantMap description;
        description.insert(PowerSourceKey::type, fields.value("TYPE") == "UPS" ? PowerSourceKey::ups
                                                                             : PowerSourceKey::internalBattery);
        std::optional<qint64> current = number(fields, "ENERGY_NOW");
        std::optional<qint64> maximum = number(fields, "ENERGY_FULL");
        if (!current || !maximum || *maximum <= 0) {
            current = number(fields, "CHARGE_NOW");
            maximum = number(fields, "CHARGE_FULL");
        }
        if (!current || !maximum || *maximum <= 0) {
            current = number(fields, "CAPACITY");
            maximum = current ? std::optional<qint64>(100) : std::nullopt;
        }
        if (current && maximum) {
            description.insert(PowerSourceKey::currentCapacity, *current);
            description.insert(PowerSourceKey::maxCapacity, *maximum);
        }
        description.insert(PowerSourceKey::powerSourceState, onAC ? PowerSourceKey::acPower : PowerSourceKey::batteryPower);
        const QByteArray status = fields.value("STATUS");
        if (status == "Charging" || status == "Discharging" || status == "Not charging" || status == "Full") {
            description.insert(PowerSourceKey::isCharging, status == "Charging");
            description.insert(PowerSourceKey::isCharged, status == "Full");
        }
        // Seconds, where the driver reports them.
        putTimes(description, number(fields, "TIME_TO_FULL_NOW").value_or(0),
                 number(fields, "TIME_TO_EMPTY_NOW").value_or(0));
        descriptions.append(description);
    }
    return descriptions;
}

bool PowerSupplyFacts::lidCausesSleep(const QVariantMap &logind, bool onAC)
{
    QString action = logind.value(QStringLiteral("HandleLidSwitch")).toString();
    if (logind.value(QStringLiteral("Docked")).toBool()) {
        action = logind.value(QStringLiteral("HandleLidSwitchDocked")).toString();
    } else if (onAC) {
        // Unset, logind uses HandleLidSwitch on mains power as well.
        const QString external = logind.value(QStringLiteral("HandleLidSwitchExternalPower")).toString();
        if (!external.isEmpty())
            action = external;
    }
    static const QStringList sleeps{QStringLiteral("suspend"), QStringLiteral("hibernate"),
                                    QStringLiteral("hybrid-sleep"), QStringLiteral("suspend-then-hibernate"),
                                    QStringLiteral("sleep")};
    return sleeps.contains(action);
}

} // namespace quendle
