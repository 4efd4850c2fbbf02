#pragma once

#include "WembrelCore/agents/ModelPrice.h"
#include "WembrelCore/agents/TokenUsage.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <optional>

namespace quendle {

// Model prices by model key; a model without a row is never priced by guess.
struct PriceTable {
    QMap<QString, ModelPrice> models;

    static const PriceTable &defaults();
    // The defaults with the user's rows laid over them.
    static PriceTable withOverrides(const QMap<QString, ModelPrice> &overrides);

    std::optional<ModelPrice> price(const QString &model) const;
    std::optional<double> cost(const TokenUsage &usage, const QString &model) const;

    QJsonObject toJson() const;
    static std::optional<PriceTable> fromJson(const QJsonObject &object);

    friend bool operator==(const PriceTable &, const PriceTable &) = default;
};

} // namespace quendle
