#pragma once

#include "settings/SettingKey.h"

#include <QStringList>

namespace quendle::Keys {

// Issues already reported, each "version (build) signature".
inline const SettingKey<QStringList> reportedIssues{QStringLiteral("reports.issuesSent"), QStringList{}};

} // namespace quendle::Keys
