#pragma once

#include <QString>

namespace quendle {

// Whether the application runs, for tools started outside it.
namespace AppPresence {

// The application's process name.
inline constexpr const char *processName = "quendle";

// The app's approval socket under this home answers a connection (closed at
// once). Only when there is no socket file at all does the answer come from
// `pgrep -x` on the process name.
bool running(const QString &home);
// `pgrep -x name`, its output discarded: exit status 0 means running. False
// when pgrep cannot be started.
bool processRunning(const char *name);

} // namespace AppPresence

} // namespace quendle
