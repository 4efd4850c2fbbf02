#include "WembrelCore/agents/ModelPrice.h"

namespace quendle {

double ModelPrice::cost(const TokenUsage &usage) const
{
    const double in = input;
    const double out = output;
    const qint64 billedOutput = usage.output + usage.reasoning;
    return ((2.0 * (double(usage.cacheWrite1h) * in) + 1.25 * (double(usage.cacheWrite5m) * in))
            + (double(usage.input) * in + double(billedOutput) * out) + (double(usage.cacheRead) * in) * cacheReadMultiplier)
        * 0.000001;
}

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
