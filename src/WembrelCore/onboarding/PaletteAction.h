#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quendle {

// What the command palette lists for an action.
struct PaletteItem {
    QString id;
    QString title;
    QString subtitle;
    // A system symbol name.
    QString symbol;
    QStringList keywords;
    QString moduleID;
    std::optional<QString> iconPath;
};

// One entry of the command palette and what choosing it does (main thread).
struct PaletteAction {
    PaletteItem item;
    std::optional<QString> hint;
    std::function<void()> perform;
};

} // namespace quendle
