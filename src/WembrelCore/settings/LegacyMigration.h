#pragma once

#include "WembrelCore/settings/UserDefaults.h"

#include <QString>

#include <optional>

namespace quendle {

// Carries a user of the app's earlier identity over, once: every preference of
// the old identity into the current user defaults, and the old data folder's
// contents into the new one without overwriting data the user already has.
namespace LegacyMigration {

inline const QString oldBundleID = QStringLiteral("com.wembrel.app");
inline const QString oldDataFolder = QStringLiteral("wEmbrel");
inline const QString markerKey = QStringLiteral("wembrel.internal.legacyMigrated");

struct Report {
    int keys = 0;
    bool copiedFolder = false;
    int copiedItems = 0;
    std::optional<QString> folderError;
    friend bool operator==(const Report &, const Report &) = default;
};

// No report when the marker says the migration already ran. Never fails:
// folder problems end up in `folderError`.
std::optional<Report> run(const std::optional<QList<QPair<QString, QVariant>>> &old, UserDefaults &into,
                          const QString &oldFolder, const QString &newFolder);

// $XDG_DATA_HOME (default ~/.local/share): the old and the new data folders live side by side there.
QString dataHome();
QString oldFolderPath();
QString newFolderPath();
// Runs with the Linux locations: the old identity's defaults as `into` finds them beside its own.
std::optional<Report> runForCurrentUser(UserDefaults &into);

// One log line: preferences copied, items copied or "not copied", the folder error.
QString describe(const Report &report);

} // namespace LegacyMigration

} // namespace quendle
