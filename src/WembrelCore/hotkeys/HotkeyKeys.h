#pragma once

#include "WembrelCore/hotkeys/KeyCombo.h"
#include "WembrelCore/settings/SettingKey.h"

// Global shortcuts, Finder cut and paste, and the quit guard.
namespace quendle::Keys {

inline const SettingKey<KeyCombo> clipboardHotkey{"hotkey.clipboard", KeyCombo{9, KeyModifiers{12}}};
inline const SettingKey<KeyCombo> colorHotkey{"hotkey.color", KeyCombo{8, KeyModifiers{5}}};
inline const SettingKey<KeyCombo> notchHotkey{"hotkey.notch", KeyCombo{45, KeyModifiers{3}}};
inline const SettingKey<KeyCombo> ocrHotkey{"hotkey.ocr", KeyCombo{31, KeyModifiers{5}}};
inline const SettingKey<KeyCombo> paletteHotkey{"hotkey.palette", KeyCombo{49, KeyModifiers{2}}};
inline const SettingKey<KeyCombo> quietHotkey{"hotkey.quiet", KeyCombo{12, KeyModifiers{3}}};
inline const SettingKey<KeyCombo> muteMicsHotkey{"hotkey.muteMics", KeyCombo{46, KeyModifiers{3}}};
inline const SettingKey<KeyCombo> switchOutputHotkey{"hotkey.switchOutput", KeyCombo{31, KeyModifiers{3}}};
inline const SettingKey<KeyCombo> awayHotkey{"hotkey.away", KeyCombo{37, KeyModifiers{11}}};

inline const SettingKey<bool> finderCutPaste{"finder.cutPaste", true};
inline const SettingKey<bool> finderPasteImages{"finder.pasteImages", true};
inline const SettingKey<bool> finderRenameF2{"finder.renameF2", true};
inline const SettingKey<bool> finderShowCutInNotch{"finder.showCutInNotch", true};

inline const SettingKey<bool> quitProtection{"keyguard.quitProtection", true};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerHotkeyKeys(SettingRegistry &registry);
} // namespace quendle
