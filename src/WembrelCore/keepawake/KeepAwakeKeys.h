#pragma once

#include "WembrelCore/hotkeys/KeyCombo.h"
#include "WembrelCore/keepawake/SavedKeepAwake.h"
#include "WembrelCore/settings/SettingKey.h"

namespace quendle::Keys {

// The running hold with the stamp of the run that saved it, for a relaunch.
inline const SettingKey<std::optional<SavedKeepAwake>> keepAwakeSaved{"keepAwake.saved", std::nullopt};

inline const SettingKey<KeyCombo> keepAwakeLidHotkey{"hotkey.keepAwakeLid", KeyCombo{37, KeyModifiers{3}}};
inline const SettingKey<KeyCombo> keepAwakeAutoHotkey{"hotkey.keepAwakeAuto", KeyCombo{0, KeyModifiers{3}}};
inline const SettingKey<KeyCombo> keepAwakeStopHotkey{"hotkey.keepAwakeStop", KeyCombo{7, KeyModifiers{10}}};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerKeepAwakeKeys(SettingRegistry &registry);
} // namespace quendle
