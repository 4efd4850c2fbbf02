#pragma once

#include "WembrelCore/settings/SettingKey.h"
#include "WembrelCore/timers/ClockZone.h"
#include "WembrelCore/timers/HydrationSchedule.h"
#include "WembrelCore/timers/Place.h"
#include "WembrelCore/timers/QuickTimer.h"

// Timers and reminders, weather and the world clock.
namespace quendle::Keys {

inline const SettingKey<bool> weatherFahrenheit{"weather.fahrenheit", false};
inline const SettingKey<std::optional<Place>> weatherPlace{"weather.place", std::nullopt};
inline const SettingKey<bool> weatherUseLocation{"weather.useLocation", true};

inline const SettingKey<QList<ClockZone>> worldClockZones{"worldClock.zones",
                                                         {ClockZone("San Francisco", "America/Los_Angeles"),
                                                          ClockZone("London", "Europe/London"),
                                                          ClockZone("Tokyo", "Asia/Tokyo")}};

inline const SettingKey<HydrationSchedule> hydrationSchedule{"timers.hydration", HydrationSchedule(45, 9, 18)};
inline const SettingKey<bool> hydrationEnabled{"timers.hydrationEnabled", false};
inline const SettingKey<qint64> timerRecentMinutes{"timers.recentMinutes", 25};

// The live quick timer, kept across a relaunch.
inline const SettingKey<std::optional<QuickTimer>> timerSaved{"timers.saved", std::nullopt};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerTimerKeys(SettingRegistry &registry);
} // namespace quendle
