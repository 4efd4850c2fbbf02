#include "WembrelCore/reports/ReportKeys.h"

#include "WembrelCore/settings/SettingRegistry.h"

namespace quendle {

void registerReportKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    registry.add(Keys::crashReports, anyValue<CrashReportChoice>());
    // What was seen and sent is the app's own bookkeeping.
    registry.add(Keys::crashReportsSeen);
    registry.add(Keys::reportedIssues);
}

} // namespace quendle
