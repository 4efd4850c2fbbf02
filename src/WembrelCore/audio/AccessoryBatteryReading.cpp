#include "WembrelCore/audio/AccessoryBatteryReading.h"

#include <QJsonValue>

#include <cmath>

namespace quendle {

namespace {

constexpr const char *accessoryBatteryMembers[] = {"left", "right", "caseLevel", "single"};

std::optional<int> AccessoryBatteryReading::*accessoryBatteryField(int i)
{
    switch (i) {
    case 0: return &AccessoryBatteryReading::left;
    case 1: return &AccessoryBatteryReading::right;
    case 2: return &AccessoryBatteryReading::caseLevel;
    default: return &AccessoryBatteryReading::single;
    }
}

} // namespace

QJsonObject AccessoryBatteryReading::toJson() const
{
    QJsonObject o;
    for (int i = 0; i < 4; ++i)
        if (const auto &v = this->*accessoryBatteryField(i))
            o.insert(QLatin1StringView(accessoryBatteryMembers[i]), *v);
    return o;
}

std::optional<AccessoryBatteryReading> AccessoryBatteryReading::fromJson(const QJsonObject &object)
{
    AccessoryBatteryReading r;
    for (int i = 0; i < 4; ++i) {
        const QJsonValue v = object.value(QLatin1StringView(accessoryBatteryMembers[i]));
        if (v.isUndefined() || v.isNull())
            continue;
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || d != std::floor(d) || std::abs(d) > 2147483647.0)
            return std::nullopt;
        r.*accessoryBatteryField(i) = int(d);
    }
    return r;
}

} // namespace quendle
