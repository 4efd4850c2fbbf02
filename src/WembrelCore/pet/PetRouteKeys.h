#pragma once

#include "WembrelCore/pet/PetRoute.h"
#include "WembrelCore/settings/SettingKey.h"

namespace quendle::Keys {

// Per event kind: whether the pet, the ears or both take its alerts.
inline SettingKey<PetRoute> petRoute(const QString &kind)
{
    return SettingKey<PetRoute>(QStringLiteral("alert.") + kind + QStringLiteral(".petRoute"), PetRoute::pet);
}

} // namespace quendle::Keys
