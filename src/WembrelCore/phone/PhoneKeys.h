#pragma once

#include "WembrelCore/phone/PhoneWhen.h"
#include "WembrelCore/settings/SettingKey.h"

namespace quendle::Keys {

// Phone copies go to the Reminders list when on, to the Telegram bot when off.
inline const SettingKey<bool> phoneViaReminders{QStringLiteral("phone.viaReminders"), false};
inline const SettingKey<PhoneWhen> phoneWhen{QStringLiteral("phone.when"), PhoneWhen::awayOrLocked};
inline const SettingKey<int> phoneIdleMinutes{QStringLiteral("phone.idleMinutes"), 10};
inline const SettingKey<int> phoneKeepHours{QStringLiteral("phone.keepHours"), 24};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerPhoneKeys(SettingRegistry &registry);
} // namespace quendle
