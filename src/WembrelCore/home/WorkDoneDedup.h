#pragma once

#include <QDateTime>

#include <optional>

namespace quendle {

// Keeps one finished piece of work from bringing two "done" toasts.
namespace WorkDoneDedup {

inline constexpr double window = 120;

// False when the agent or a command finished within the window before `now`
// (a date in the future counts as recent).
bool shouldToast(const std::optional<QDateTime> &lastAgentFinished, const std::optional<QDateTime> &lastCommandFinished,
                 const QDateTime &now);

} // namespace WorkDoneDedup

} // namespace quendle
