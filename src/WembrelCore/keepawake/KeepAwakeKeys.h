#pragma once

#include "WembrelCore/hotkeys/KeyCombo.h"
#include "WembrelCore/keepawake/GuardrailPolicy.h"
#include "WembrelCore/keepawake/KeepAwakeRules.h"
#include "WembrelCore/keepawake/LidChoice.h"
#include "WembrelCore/keepawake/WorkloadRule.h"
#include "WembrelCore/keepawake/SavedKeepAwake.h"
#include "WembrelCore/settings/SettingKey.h"

namespace quendle::Keys {

// The running hold with the stamp of the run that saved it, for a relaunch.
inline const SettingKey<std::optional<SavedKeepAwake>> keepAwakeSaved{"keepAwake.saved", std::nullopt};

// What closing the lid does.
inline const SettingKey<LidChoice> keepAwakeLidChoice{"keepAwake.lidChoice", LidChoice::sleepWhenDone};
// The safety policy of every hold.
inline const SettingKey<GuardrailPolicy> keepAwakeGuardrails{"keepAwake.guardrails", GuardrailPolicy{}};
inline const SettingKey<KeepAwakeRules> keepAwakeRules{"keepAwake.rules", KeepAwakeRules{}};
inline const SettingKey<bool> keepAwakeAllowDisplaySleep{"keepAwake.allowDisplaySleep", false};
inline const SettingKey<bool> keepAwakeAutoEnabled{"keepAwake.autoEnabled", false};
inline const SettingKey<qint64> keepAwakeGraceSeconds{"keepAwake.graceSeconds", 180};
inline const SettingKey<QList<WorkloadRule>> keepAwakeCustomRules{"keepAwake.customRules", {}};
inline const SettingKey<double> keepAwakeLidHours{"keepAwake.lidHours", 8.0};
inline const SettingKey<bool> keepAwakeSleepWins{"keepAwake.sleepWins", true};

inline const SettingKey<KeyCombo> keepAwakeLidHotkey{"hotkey.keepAwakeLid", KeyCombo{37, KeyModifiers{3}}};
inline const SettingKey<KeyCombo> keepAwakeAutoHotkey{"hotkey.keepAwakeAuto", KeyCombo{0, KeyModifiers{3}}};
inline const SettingKey<KeyCombo> keepAwakeStopHotkey{"hotkey.keepAwakeStop", KeyCombo{7, KeyModifiers{10}}};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerKeepAwakeKeys(SettingRegistry &registry);
} // namespace quendle
