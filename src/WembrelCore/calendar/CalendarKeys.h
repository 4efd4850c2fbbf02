#pragma once

#include "WembrelCore/settings/SettingKey.h"

// Calendar and screen capture.
namespace quendle::Keys {

inline const SettingKey<QStringList> calendarIDs{"calendar.ids", {}};
inline const SettingKey<qint64> calendarLeadMinutes{"calendar.leadMinutes", 10};

inline const SettingKey<QString> colorFormat{"capture.colorFormat", "hex"};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerCalendarKeys(SettingRegistry &registry);
} // namespace quendle
