#pragma once

#include "settings/SavedKeepAwake.h"
#include "settings/SettingKey.h"

namespace quendle::Keys {

// The running hold with the stamp of the run that saved it, for a relaunch.
inline const SettingKey<std::optional<SavedKeepAwake>> keepAwakeSaved{"keepAwake.saved", std::nullopt};

} // namespace quendle::Keys
