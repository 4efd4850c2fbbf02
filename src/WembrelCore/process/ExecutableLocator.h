#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quendle {

// Finds the command-line tools users install themselves.
namespace ExecutableLocator {

// The folders searched, in order and without duplicates: the system folders,
// the Homebrew prefix, then the version managers' and developer tools' folders
// that exist. Fixed at first use for the life of the process.
const QStringList &searchPaths();

// searchPaths() joined with ":", the PATH of the children this process starts.
const QByteArray &searchPathVariable();

// The absolute path of the tool, or none when the name is empty, holds "/",
// or no search folder has an executable file of that name.
std::optional<QString> find(const QString &name);
std::optional<QString> find(const QString &name, const QStringList &folders);

// How searchPaths() is built, from the home folder, the Homebrew prefix and a folder test.
QStringList computeSearchPaths(const QString &home, const std::optional<QString> &brewPrefix,
                               const std::function<bool(const QString &)> &isDirectory);

} // namespace ExecutableLocator

} // namespace quendle
