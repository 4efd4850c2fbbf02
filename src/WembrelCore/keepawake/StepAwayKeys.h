#pragma once

#include "WembrelCore/keepawake/AwayAfterUnlock.h"
#include "WembrelCore/settings/SettingKey.h"

#include <QStringList>

// Step away's settings; their names are registered with the keep-awake keys.
namespace quendle::Keys {

inline const SettingKey<double> awayCapHours{"away.capHours", 4.0};
inline const SettingKey<bool> awaySleepWhenWorkDone{"away.sleepWhenWorkDone", true};
inline const SettingKey<AwayAfterUnlock> awayAfterUnlock{"away.afterUnlock", AwayAfterUnlock::restore};
inline const SettingKey<bool> awayPhysicalAlerts{"away.physicalAlerts", true};
inline const SettingKey<QStringList> awayScreenNeedingExtra{"away.screenNeedingExtra", {}};
inline const SettingKey<bool> awaySilence{"away.silence", true};
inline const SettingKey<bool> awayPhoneAsked{"away.phoneAsked", false};
// Forward this event kind to the phone while away.
inline SettingKey<bool> awayForward(const QString &kind) { return SettingKey<bool>(QStringLiteral("away.forward.") + kind, true); }

} // namespace quendle::Keys
