#include "WembrelCore/timers/Place.h"

namespace quendle {

namespace {
// Absent or null reads as none; any other non-text makes the record unreadable.
bool readOptionalText(const QJsonObject &object, QLatin1StringView key, std::optional<QString> &out)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}
} // namespace

QJsonObject Place::toJson() const
{
    QJsonObject object{{QStringLiteral("name"), name},
                       {QStringLiteral("latitude"), latitude},
                       {QStringLiteral("longitude"), longitude}};
    if (country)
        object.insert(QStringLiteral("country"), *country);
    if (admin1)
        object.insert(QStringLiteral("admin1"), *admin1);
    return object;
}

std::optional<Place> Place::fromJson(const QJsonObject &object)
{
    const QJsonValue name = object.value(QLatin1StringView("name"));
    const QJsonValue latitude = object.value(QLatin1StringView("latitude"));
    const QJsonValue longitude = object.value(QLatin1StringView("longitude"));
    if (!name.isString() || !latitude.isDouble() || !longitude.isDouble())
        return std::nullopt;
    Place place;
    place.name = name.toString();
    place.latitude = latitude.toDouble();
    place.longitude = longitude.toDouble();
    if (!readOptionalText(object, QLatin1StringView("country"), place.country)
        || !readOptionalText(object, QLatin1StringView("admin1"), place.admin1))
        return std::nullopt;
    return place;
}

} // namespace quendle
