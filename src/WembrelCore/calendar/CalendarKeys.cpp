#include "WembrelCore/calendar/CalendarKeys.h"

#include "WembrelCore/settings/SettingRegistry.h"

namespace quendle {

void registerCalendarKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    registry.add(Keys::calendarIDs, textList(200, [](const QString &v) { return !v.isEmpty() && chars(v) < 200; }));
    registry.add(Keys::calendarLeadMinutes, intIn({5, 10, 15}));
    registry.add(Keys::colorFormat, textIn({"hex", "rgb", "hsl", "swiftui", "uicolor"}));
}

} // namespace quendle
