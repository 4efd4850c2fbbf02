#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace quendle {

// A geocoded place; the city chosen for the weather is stored as one.
struct Place {
    QString name;
    std::optional<QString> country;
    std::optional<QString> admin1;
    double latitude = 0;  // degrees north
    double longitude = 0; // degrees east

    QJsonObject toJson() const;
    static std::optional<Place> fromJson(const QJsonObject &object);

    friend bool operator==(const Place &, const Place &) = default;
};

} // namespace quendle
