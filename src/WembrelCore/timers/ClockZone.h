#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace quendle {

// One world-clock entry; the list keeps at most one zone per identifier.
struct ClockZone {
    QString label;
    QString tzID;

    ClockZone() = default;
    // Keeps only the first 40 characters of the label.
    ClockZone(const QString &label, const QString &tzID);

    QJsonObject toJson() const;
    // Keeps the stored label as it is, even when longer than 40 characters.
    static std::optional<ClockZone> fromJson(const QJsonObject &object);

    friend bool operator==(const ClockZone &, const ClockZone &) = default;
};

} // namespace quendle
