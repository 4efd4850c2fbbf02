#pragma once

#include "WembrelCore/events/EventStyle.h"
#include "WembrelCore/events/NotificationGrouping.h"
#include "WembrelCore/notch/AlertCardSize.h"
#include "WembrelCore/events/AlertStyle.h"
#include "WembrelCore/settings/SettingKey.h"

// Events and alerts: global switches and the per-kind families.
namespace quendle::Keys {

inline const SettingKey<double> eventsCoalesceSec{"events.coalesceSec", 5.0};
inline const SettingKey<bool> eventKeyboardShortcuts{"events.keyboardShortcuts", true};
inline const SettingKey<bool> quietMode{"events.quietMode", false};
inline const SettingKey<double> quietUntil{"events.quietUntil", 0.0};
inline const SettingKey<bool> redactPreviews{"events.redactPreviews", false};

inline const SettingKey<AlertCardSize> alertCardSize{"alerts.cardSize", AlertCardSize::regular};
inline const SettingKey<double> alertDuration{"alerts.durationSec", 6.0};
inline const SettingKey<NotificationGrouping> notificationGrouping{"alerts.grouping", NotificationGrouping::automatic};
inline const SettingKey<double> messageTimeout{"alerts.messageTimeoutSec", 8.0};
inline const SettingKey<bool> muteAll{"alerts.muteAll", false};
inline const SettingKey<bool> respectFocus{"alerts.respectFocus", true};
inline const SettingKey<AlertStyle> alertStyle{"alerts.style", AlertStyle::card};

inline const SettingKey<bool> soundsEnabled{"sounds.enabled", true};
inline const SettingKey<double> soundsVolume{"sounds.volume", 0.6};
// Registered with the pet's voice settings.
inline const SettingKey<bool> petBabbleReactions{"pet.voice.babbleReactions", true};

// Per event kind, with the event catalogue's defaults. The kind enters the
// name unchanged.
SettingKey<EventStyle> eventStyle(const QString &kind);
SettingKey<double> eventDuration(const QString &kind);
SettingKey<bool> eventTimeSensitive(const QString &kind);
SettingKey<double> eventRateLimit(const QString &kind);

// Per alert kind, with the module catalogue's defaults. An alert kind's id is
// an event kind, so these share the "alert." prefix with the family above.
SettingKey<bool> alertInEars(const QString &kindID);
SettingKey<bool> alertNotify(const QString &kindID);
SettingKey<bool> alertSound(const QString &kindID);
SettingKey<bool> alertPhone(const QString &kindID);

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
void registerEventKeys(SettingRegistry &registry);
} // namespace quendle
