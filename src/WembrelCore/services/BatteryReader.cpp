#include "services/BatteryReader.h"

#include <cmath>

namespace quendle {

namespace {

std::optional<qint64> integerEntry(const QVariantMap &description, const QString &key)
{
    const QVariant value = description.value(key);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toLongLong();
    default:
        return std::nullopt;
    }
}

std::optional<bool> booleanEntry(const QVariantMap &description, const QString &key)
{
    const QVariant value = description.value(key);
    if (value.typeId() != QMetaType::Bool)
        return std::nullopt;
    return value.toBool();
}

} // namespace

BatteryReading BatteryReader::fromDescriptions(const std::optional<QList<QVariantMap>> &sources)
{
    const BatteryReading noBattery{std::nullopt, true, true};
    if (!sources)
        return noBattery;
    const QVariantMap *battery = nullptr;
    for (const QVariantMap &description : *sources) {
        const QVariant type = description.value(PowerSourceKey::type);
        if (type.typeId() == QMetaType::QString && type.toString() == PowerSourceKey::internalBattery) {
            battery = &description;
            break;
        }
    }
    if (!battery)
        return noBattery;

    BatteryReading reading;
    const auto current = integerEntry(*battery, PowerSourceKey::currentCapacity);
    const auto maximum = integerEntry(*battery, PowerSourceKey::maxCapacity);
    if (current && maximum && *maximum > 0)
        reading.percent = int(std::lround(double(*current) / double(*maximum) * 100.0));

    const QVariant state = battery->value(PowerSourceKey::powerSourceState);
    reading.onAC = state.typeId() == QMetaType::QString && state.toString() == PowerSourceKey::acPower;

    if (const auto charging = booleanEntry(*battery, PowerSourceKey::isCharging); charging && *charging)
        reading.charging = true;
    else
        reading.charging = reading.onAC && reading.percent.value_or(0) >= 100;
    return reading;
}

BatteryReading readBatteryState(const PowerSources &sources)
{
    return BatteryReader::fromDescriptions(sources.descriptions());
}

bool readRootDomainFlag(const PowerSources &sources, const QString &key)
{
    const QVariant value = sources.rootDomainProperty(key);
    return value.typeId() == QMetaType::Bool && value.toBool();
}

} // namespace quendle
