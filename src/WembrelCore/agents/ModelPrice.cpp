#include "WembrelCore/agents/ModelPrice.h"

namespace quendle {

QJsonObject ModelPrice::toJson() const
{
    return {{QStringLiteral("input"), input},
            {QStringLiteral("output"), output},
            {QStringLiteral("cacheReadMultiplier"), cacheReadMultiplier}};
}

std::optional<ModelPrice> ModelPrice::fromJson(const QJsonObject &object)
{
    const QJsonValue in = object.value(QLatin1StringView("input"));
    const QJsonValue out = object.value(QLatin1StringView("output"));
    const QJsonValue cache = object.value(QLatin1StringView("cacheReadMultiplier"));
    if (!in.isDouble() || !out.isDouble() || !cache.isDouble())
        return std::nullopt;
    return ModelPrice{in.toDouble(), out.toDouble(), cache.toDouble()};
}

} // namespace quendle
