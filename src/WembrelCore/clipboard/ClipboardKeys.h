#pragma once

#include "WembrelCore/clipboard/ClipboardClearAfter.h"
#include "WembrelCore/events/CopyToastMode.h"
#include "WembrelCore/settings/SettingKey.h"

namespace quendle::Keys {

inline const SettingKey<bool> clipboardAlwaysPlain { "clipboard.alwaysPlainText", false };
inline const SettingKey<bool> clipboardCleanLinks { "clipboard.cleanLinks", true };
inline const SettingKey<ClipboardClearAfter> clipboardClearAfter { "clipboard.clearAfter", ClipboardClearAfter::never };
inline const SettingKey<bool> clipboardClearOnLock { "clipboard.clearOnLock", false };
inline const SettingKey<bool> clipboardClearOnSleep { "clipboard.clearOnSleep", false };
inline const SettingKey<CopyToastMode> copyToastMode { "clipboard.copyToastMode", CopyToastMode::actionable };
inline const SettingKey<QStringList> clipboardExcluded { "clipboard.excludedApps", {} };
inline const SettingKey<qint64> clipboardLimit { "clipboard.limit", 200 };
inline const SettingKey<bool> clipboardLinkPreviews { "clipboard.linkPreviews", true };

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerClipboardKeys(SettingRegistry &registry);
} // namespace quendle
