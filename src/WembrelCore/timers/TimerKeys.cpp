#include "WembrelCore/timers/TimerKeys.h"

#include <QTimeZone>

#include "WembrelCore/settings/SettingRegistry.h"

namespace quendle {

void registerTimerKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    using namespace Keys;
    registry.add(hydrationEnabled, anyValue<bool>());
    registry.add(weatherFahrenheit, anyValue<bool>());
    registry.add(weatherUseLocation, anyValue<bool>());
    registry.add(timerRecentMinutes, intRange(1, 600));
    registry.add(hydrationSchedule, decoded<HydrationSchedule>([](const HydrationSchedule &s) { return s.startHour < s.endHour; }));
    registry.add(weatherPlace, decoded<std::optional<Place>>([](const std::optional<Place> &p) {
                     return !p || (p->latitude >= -90 && p->latitude <= 90 && p->longitude >= -180 && p->longitude <= 180 &&
                                   chars(p->name) < 200);
                 }));
    registry.add(worldClockZones, decoded<QList<ClockZone>>([](const QList<ClockZone> &zones) {
                     return zones.size() <= 24 && std::all_of(zones.begin(), zones.end(), [](const ClockZone &z) {
                                return QTimeZone::isTimeZoneIdAvailable(z.tzID.toUtf8()) && chars(z.label) <= 40;
                            });
                 }));
    // A running timer is the app's own bookkeeping.
    registry.add(timerSaved);
}

} // namespace quendle
