#pragma once

#include "WembrelCore/settings/SettingKey.h"

namespace quendle::Keys {

inline const SettingKey<QMap<QString, QString>> homeWidgetSizes{"home.widgetSizes", {}};
inline const SettingKey<QStringList> homeWidgets{
    "home.widgets", {"nowPlaying", "nextEvent", "lastCopied", "aiToday", "devServers", "vitals", "focus"}};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerHomeKeys(SettingRegistry &registry);
} // namespace quendle
