#include "WembrelCore/keepawake/PowerSupplyFacts.h"

#include <QStringList>

#include <cmath>

namespace quendle {

namespace {

// The description's entries, as the platform's power sources name them.
namespace Key {
const QString type = QStringLiteral("Type");
const QString currentCapacity = QStringLiteral("Current Capacity");
const QString maxCapacity = QStringLiteral("Max Capacity");
const QString powerSourceState = QStringLiteral("Power Source State");
const QString isCharging = QStringLiteral("Is Charging");
const QString isCharged = QStringLiteral("Is Charged");
const QString timeToFullCharge = QStringLiteral("Time to Full Charge");
const QString timeToEmpty = QStringLiteral("Time to Empty");
} // namespace Key

// org.freedesktop.UPower.Device Type and State values.
constexpr uint upowerBattery = 2;
constexpr uint upowerUps = 3;
constexpr uint upowerCharging = 1;
constexpr uint upowerFullyCharged = 4;

void putTimes(QVariantMap &description, qint64 toFullSeconds, qint64 toEmptySeconds)
{
    if (toFullSeconds > 0)
        description.insert(Key::timeToFullCharge, int(toFullSeconds / 60));
    if (toEmptySeconds > 0)
        description.insert(Key::timeToEmpty, int(toEmptySeconds / 60));
}

} // namespace

QList<QVariantMap> PowerSupplyFacts::fromUPower(bool onBattery, const QList<QVariantMap> &devices)
{
    QList<QVariantMap> descriptions;
    for (const QVariantMap &device : devices) {
        const uint type = device.value(QStringLiteral("Type")).toUInt();
        QVariantMap description;
        if (type == upowerBattery && device.value(QStringLiteral("PowerSupply")).toBool())
            description.insert(Key::type, QStringLiteral("InternalBattery"));
        else if (type == upowerUps)
            description.insert(Key::type, QStringLiteral("UPS"));
        else
            continue;
        if (device.contains(QStringLiteral("IsPresent")) && !device.value(QStringLiteral("IsPresent")).toBool())
            continue;

        const double energy = device.value(QStringLiteral("Energy")).toDouble();
        const double energyFull = device.value(QStringLiteral("EnergyFull")).toDouble();
        if (energyFull > 0) {
            // Watt-hours as whole milliwatt-hours.
            description.insert(Key::currentCapacity, qint64(std::llround(energy * 1000)));
            description.insert(Key::maxCapacity, qint64(std::llround(energyFull * 1000)));
        } else if (device.contains(QStringLiteral("Percentage"))) {
            description.insert(Key::currentCapacity,
                               qint64(std::llround(device.value(QStringLiteral("Percentage")).toDouble())));
            description.insert(Key::maxCapacity, qint64(100));
        }
        description.insert(Key::powerSourceState,
                           onBattery ? QStringLiteral("Battery Power") : QStringLiteral("AC Power"));
        const uint state = device.value(QStringLiteral("State")).toUInt();
        if (state != 0) {
            description.insert(Key::isCharging, state == upowerCharging);
            description.insert(Key::isCharged, state == upowerFullyCharged);
        }
        putTimes(description, device.value(QStringLiteral("TimeToFull")).toLongLong(),
                 device.value(QStringLiteral("TimeToEmpty")).toLongLong());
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
