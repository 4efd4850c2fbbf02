#pragma once

#include <QJsonObject>
#include <QStringList>

#include <optional>

namespace quendle {

// The automatic keep-awake rules: agents, listed apps, power and display.
struct KeepAwakeRules {
    bool agents = false;
    bool apps = false;
    QStringList appBundleIDs;
    bool power = false;
    bool display = false;

    // At most 30 distinct bundle ids, each 3 to 255 characters of ASCII letters,
    // digits, "-", "." and "_", with a full stop that neither starts nor ends it.
    bool isValid() const;

    QJsonObject toJson() const;
    static std::optional<KeepAwakeRules> fromJson(const QJsonObject &object);

    friend bool operator==(const KeepAwakeRules &, const KeepAwakeRules &) = default;
};

} // namespace quendle
