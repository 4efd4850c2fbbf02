#include "WembrelCore/notch/NotchKeys.h"

namespace quendle::Keys {

SettingKey<bool> earRoute(EarRoute route)
{
    return {QStringLiteral("ears.") + enumName(route) + QStringLiteral(".open"), defaultOn(route)};
}

SettingKey<bool> moduleShowsEars(const QString &moduleID)
{
    return {QStringLiteral("module.") + moduleID + QStringLiteral(".ears"), true};
}

} // namespace quendle::Keys
