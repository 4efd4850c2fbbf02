#pragma once

#include <QString>

#include <optional>

namespace quendle {

// Makes a dangerous request stand out on an approval card. A pattern
// heuristic over the command's text: it labels, it never sandboxes.
namespace CommandRisk {

// The label of the first risk the command shows, if any.
std::optional<QString> label(const QString &command);
// Whether a path lies inside the folder; relative paths count as inside
// unless they climb out with "..".
bool inside(const QString &path, const QString &folder);

} // namespace CommandRisk

} // namespace quendle
