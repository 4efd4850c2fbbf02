#include "WembrelCore/timers/ClockZone.h"

#include "WembrelCore/foundation/GraphemeText.h"

namespace quendle {

namespace {
constexpr int maxLabelLength = 40;
} // namespace

ClockZone::ClockZone(const QString &label, const QString &tzID)
    : label(GraphemeText::prefix(label, maxLabelLength)), tzID(tzID)
{
}

QJsonObject ClockZone::toJson() const
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("tzID"), tzID}};
}

std::optional<ClockZone> ClockZone::fromJson(const QJsonObject &object)
{
    const QJsonValue label = object.value(QLatin1StringView("label"));
    const QJsonValue tzID = object.value(QLatin1StringView("tzID"));
    if (!label.isString() || !tzID.isString())
        return std::nullopt;
    ClockZone zone;
    zone.label = label.toString();
    zone.tzID = tzID.toString();
    return zone;
}

} // namespace quendle
