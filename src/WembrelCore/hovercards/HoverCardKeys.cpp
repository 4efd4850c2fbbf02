#include "WembrelCore/hovercards/HoverCardKeys.h"

#include "WembrelCore/settings/SettingRegistry.h"

namespace quendle {

void registerHoverCardKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    registry.add(Keys::hoverCards, anyValue<bool>());
    registry.add(Keys::hoverDelayMsCards, intRange(0, 1000));
}

} // namespace quendle
