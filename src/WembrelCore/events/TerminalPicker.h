#pragma once

#include <QStringList>

#include <optional>

namespace quendle::TerminalPicker {

// Terminals first, then the system terminal, then editors that host one.
// Other rules rely on the order (the first seven are plain terminals).
const QStringList &preference();
inline const QString fallback = QStringLiteral("com.apple.Terminal");

// The most preferred of the running applications; their order never matters.
std::optional<QString> pick(const QStringList &running);

} // namespace quendle::TerminalPicker
