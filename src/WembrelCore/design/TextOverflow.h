#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quendle {

// What a text is, which decides what survives shortening: a path keeps its
// first folder and its last components, a file name its start, end and
// extension, prose its beginning.
enum class TextOverflowMode { path, fileName, prose };

// Shortening of paths, file names and sentences to a width. Lengths count
// characters as the user sees them (grapheme clusters), never bytes; widths are
// measured by a function the caller passes in.
namespace TextOverflow {

inline const QString ellipsis = QStringLiteral("\u2026");

// The path with the home folder written as "~".
QString abbreviate(const QString &path, const QString &home);
// The shortened forms to try, longest first, each strictly shorter.
QStringList candidates(const QString &text, TextOverflowMode mode, const std::optional<QString> &home);
// The first candidate that fits `width`, else a cut of the shortest one, else
// "…".
QString fit(const QString &text, TextOverflowMode mode, const std::optional<QString> &home, double width,
            const std::function<double(const QString &)> &measure);
// A short label of the folder a file is in: "in ~", "in code", "~/…/app",
// "/…/log", "in /tmp".
QString parentLabel(const QString &path, const QString &home);

} // namespace TextOverflow

} // namespace quendle
