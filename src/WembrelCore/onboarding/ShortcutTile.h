#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// A user shortcut tile on the Home canvas: the shortcut it runs, its symbol
// and an optional colour of its own.
struct ShortcutTile {
    QString name;
    QString symbol;
    std::optional<QString> hex;

    static constexpr int maxTiles = 4;
    static const QString &defaultSymbol();
    static const QStringList &symbols();
    // The colours a tile may have; no colour is allowed as well.
    static const QStringList &colors();

    // A non-blank name of at most 120 characters, a listed symbol, a listed colour or none.
    bool isValid() const;

    // "hex" is left out when there is no colour.
    QJsonObject toJson() const;
    static std::optional<ShortcutTile> fromJson(const QJsonObject &object);

    friend bool operator==(const ShortcutTile &, const ShortcutTile &) = default;
};

} // namespace quendle
