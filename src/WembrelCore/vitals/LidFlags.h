#pragma once

#include <QString>

#include <optional>

namespace quendle {

// The two power-management flags keep-awake and Step away ask for by name:
// "AppleClamshellState" (the lid is closed) and "AppleClamshellCausesSleep"
// (closing the lid suspends), answered from the login manager's view.
namespace LidFlags {

inline const QString lidClosed = QStringLiteral("AppleClamshellState");
inline const QString lidCausesSleep = QStringLiteral("AppleClamshellCausesSleep");

// `closed` is the login manager's LidClosed, `handleLidSwitch` its action for
// the lid switch ("suspend", "ignore", ...); unknown keys and unread values are false.
bool flag(const QString &key, std::optional<bool> closed, const std::optional<QString> &handleLidSwitch);

} // namespace LidFlags

} // namespace quendle
