#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// Where Homebrew lives; only tests for files, never runs anything.
namespace BrewTool {

// The folders tried, in order, when HOMEBREW_PREFIX is unset or empty.
QStringList defaultPrefixes();

// HOMEBREW_PREFIX from `environment` when set (and then only that), else the
// first default prefix that holds bin/brew.
std::optional<QString> findPrefix(const QHash<QString, QString> &environment);
std::optional<QString> findPrefix(const QHash<QString, QString> &environment, const QStringList &defaults);

} // namespace BrewTool

} // namespace quendle
