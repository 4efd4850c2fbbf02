#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// The searchable part of a command palette entry.
struct PaletteItem {
    QString id;
    QString title;
    QString subtitle;
    QString symbol;
    QStringList keywords;
    QString moduleID;
    std::optional<QString> iconPath;
    friend bool operator==(const PaletteItem &, const PaletteItem &) = default;
};

} // namespace quendle
