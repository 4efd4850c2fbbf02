#pragma once

#include "WembrelCore/agents/TokenUsage.h"

#include <QJsonObject>

#include <optional>

namespace quendle {

// One model's token prices, in dollars per million tokens.
struct ModelPrice {
    double input = 0;
    double output = 0;
    // Price of a token read from the prompt cache, as a fraction of input.
    double cacheReadMultiplier = 0;

    // Dollars for the usage; cache writes are priced from input, reasoning as output.
    double cost(const TokenUsage &usage) const;

    QJsonObject toJson() const;
    static std::optional<ModelPrice> fromJson(const QJsonObject &object);

    friend bool operator==(const ModelPrice &, const ModelPrice &) = default;
};

} // namespace quendle
