#pragma once

#include "services/LaunchAtLogin.h"

namespace quendle {

// The app's one launch-at-login model over its XDG autostart entry, made on
// first use. Main thread only.
LaunchAtLogin &launchAtLoginShared();

} // namespace quendle
