#include "Wembrel/keepawake/SystemPower.h"

namespace quendle {

BatteryReading readBatteryState(const PowerFacts &facts)
{
    return PowerSources::reading(facts.sources().value_or(QList<QVariantMap>{}));
}

bool readRootDomainFlag(const PowerFacts &facts, const QString &key)
{
    const QVariant value = facts.rootDomainProperty(key);
    return value.typeId() == QMetaType::Bool && value.toBool();
}

} // namespace quendle
