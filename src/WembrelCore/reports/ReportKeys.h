#pragma once

#include "WembrelCore/reports/CrashReportChoice.h"
#include "WembrelCore/settings/SettingKey.h"

namespace quendle::Keys {

inline const SettingKey<CrashReportChoice> crashReports{"reports.crash", CrashReportChoice::ask};
inline const SettingKey<std::optional<QDateTime>> crashReportsSeen{"reports.crashSeen", std::nullopt};
inline const SettingKey<QStringList> reportedIssues{"reports.issuesSent", {}};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerReportKeys(SettingRegistry &registry);
} // namespace quendle
