#pragma once

#include <QJsonObject>
#include <QStringList>

#include <optional>

namespace quendle {

// The quit guard's two application lists.
struct QuitAppLists {
    QStringList leftOut;
    QStringList only;

    // At most 100 entries per list, each non-empty and under 200 characters.
    bool isValid() const;

    QJsonObject toJson() const;
    static std::optional<QuitAppLists> fromJson(const QJsonObject &object);

    friend bool operator==(const QuitAppLists &, const QuitAppLists &) = default;
};

} // namespace quendle
