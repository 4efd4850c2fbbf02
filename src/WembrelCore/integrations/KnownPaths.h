#pragma once

#include <QString>

#include <optional>

namespace quendle {

// The application's well-known folders, spelled out in one place.
namespace KnownPaths {

// The data folder's name for a bundle identifier: development builds
// ("com.quendle.app.<suffix>") keep their data apart from the release build.
QString dataFolder(const std::optional<QString> &bundleID);
// The data folder's name for this build.
const QString &dataFolder();

// The data folder as shown to the user, with the home folder written as "~".
const QString &appSupportDisplay();

// The per-user base folders (XDG), each from its variable when that holds an
// absolute path, else the standard folder under home.
QString dataHome(const QString &home);
QString configHome(const QString &home);
QString cacheHome(const QString &home);

// The inbox folder where hooks and the status-line tool leave their files:
// "inbox" in the data folder under this home.
QString inbox(const QString &home);

// A path shortened for display: the home folder becomes "~".
QString display(const QString &path, const QString &home);

} // namespace KnownPaths

} // namespace quendle
