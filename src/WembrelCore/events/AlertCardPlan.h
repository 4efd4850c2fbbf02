#pragma once

#include <QString>

#include <optional>

namespace quendle {

// The content and primary button of an alert card.
struct AlertCardPlan {
    QString symbol;
    std::optional<QString> brand;
    std::optional<QString> badge;
    QString tintHex;
    QString eyebrow;
    std::optional<QString> context;
    QString headline;
    QString primaryTitle;

    friend bool operator==(const AlertCardPlan &, const AlertCardPlan &) = default;
};

} // namespace quendle
