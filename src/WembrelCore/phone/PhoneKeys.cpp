#include "WembrelCore/phone/PhoneKeys.h"

#include "WembrelCore/settings/SettingRegistry.h"

namespace quendle {

void registerPhoneKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    registry.add(Keys::phoneViaReminders, anyValue<bool>());
    registry.add(Keys::phoneWhen, anyValue<PhoneWhen>());
    registry.add(Keys::phoneIdleMinutes, intRange(1, 240));
    registry.add(Keys::phoneKeepHours, intRange(1, 168));
}

} // namespace quendle
