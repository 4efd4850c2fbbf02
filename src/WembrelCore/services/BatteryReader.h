#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace quendle {

// The power facts features read at the moment they decide something.
struct BatteryReading {
    // Charge of the internal battery in percent; none when it cannot be computed.
    std::optional<int> percent;
    // Charging, or on mains power with a full battery.
    bool charging = true;
    bool onAC = true;

    friend bool operator==(const BatteryReading &, const BatteryReading &) = default;
};

// Entries of one power source's description dictionary, as the platform layer
// describes each battery or UPS.
namespace PowerSourceKey {
inline const QString type = QStringLiteral("Type");
inline const QString currentCapacity = QStringLiteral("Current Capacity");
inline const QString maxCapacity = QStringLiteral("Max Capacity");
inline const QString powerSourceState = QStringLiteral("Power Source State");
inline const QString isCharging = QStringLiteral("Is Charging");
inline const QString isCharged = QStringLiteral("Is Charged");
inline const QString timeToFullCharge = QStringLiteral("Time to Full Charge");
inline const QString timeToEmpty = QStringLiteral("Time to Empty");

inline const QString internalBattery = QStringLiteral("InternalBattery");
inline const QString ups = QStringLiteral("UPS");
inline const QString acPower = QStringLiteral("AC Power");
inline const QString batteryPower = QStringLiteral("Battery Power");
} // namespace PowerSourceKey

// Flags of the power-management root domain that callers ask for.
namespace RootDomainKey {
// The lid is closed.
inline const QString clamshellState = QStringLiteral("AppleClamshellState");
// Closing the lid puts the machine to sleep.
inline const QString clamshellCausesSleep = QStringLiteral("AppleClamshellCausesSleep");
} // namespace RootDomainKey

// The machine's power sources and root-domain properties. Implementations
// keep no state worth locking: every call takes a fresh snapshot and may come
// from any thread.
class PowerSources {
public:
    virtual ~PowerSources() = default;
    // One description per battery or UPS, in the system's order; none when the
    // power sources cannot be read at all.
    virtual std::optional<QList<QVariantMap>> descriptions() const = 0;
    // The named root-domain property; invalid when missing.
    virtual QVariant rootDomainProperty(const QString &key) const = 0;
};

namespace BatteryReader {

// The reading of the first internal battery among the descriptions; a machine
// without one (or without readable sources) counts as plugged in and charged.
BatteryReading fromDescriptions(const std::optional<QList<QVariantMap>> &sources);

} // namespace BatteryReader

BatteryReading readBatteryState(const PowerSources &sources);
// False when the property is missing or not a Boolean.
bool readRootDomainFlag(const PowerSources &sources, const QString &key);

} // namespace quendle
