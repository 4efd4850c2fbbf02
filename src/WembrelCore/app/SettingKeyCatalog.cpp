// The one list of the areas that declare setting keys. The order is the order
// of the rows the areas add to the settings index (shortcuts, modules, ear routes).
#include "WembrelCore/settings/SettingRegistry.h"

#include "WembrelCore/agents/AgentKeys.h"
#include "WembrelCore/audio/AudioKeys.h"
#include "WembrelCore/calendar/CalendarKeys.h"
#include "WembrelCore/chat/ChatKeys.h"
#include "WembrelCore/clipboard/ClipboardKeys.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/home/HomeKeys.h"
#include "WembrelCore/hotkeys/HotkeyKeys.h"
#include "WembrelCore/hovercards/HoverCardKeys.h"
#include "WembrelCore/integrations/IntegrationKeys.h"
#include "WembrelCore/keepawake/KeepAwakeKeys.h"
#include "WembrelCore/maintenance/MaintenanceKeys.h"
#include "WembrelCore/media/MediaKeys.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/onboarding/OnboardingKeys.h"
#include "WembrelCore/permissions/PermissionKeys.h"
#include "WembrelCore/pet/PetKeys.h"
#include "WembrelCore/phone/PhoneKeys.h"
#include "WembrelCore/projects/ProjectKeys.h"
#include "WembrelCore/reports/ReportKeys.h"
#include "WembrelCore/runtime/RuntimeKeys.h"
#include "WembrelCore/settings/GeneralKeys.h"
#include "WembrelCore/timers/TimerKeys.h"
#include "WembrelCore/toolbox/ToolboxKeys.h"
#include "WembrelCore/vitals/VitalsKeys.h"

namespace quendle {

void registerAllSettingKeys(SettingRegistry &registry)
{
    registerGeneralKeys(registry);
    registerAgentKeys(registry);
    registerAudioKeys(registry);
    registerCalendarKeys(registry);
    registerChatKeys(registry);
    registerClipboardKeys(registry);
    registerEventKeys(registry);
    registerHomeKeys(registry);
    registerHotkeyKeys(registry);
    registerModuleSettingKeys(registry);
    registerNotchKeys(registry);
    registerHoverCardKeys(registry);
    registerIntegrationKeys(registry);
    registerKeepAwakeKeys(registry);
    registerMaintenanceKeys(registry);
    registerMediaKeys(registry);
    registerOnboardingKeys(registry);
    registerPermissionKeys(registry);
    registerPetKeys(registry);
    registerPhoneKeys(registry);
    registerProjectKeys(registry);
    registerReportKeys(registry);
    registerRuntimeKeys(registry);
    registerTimerKeys(registry);
    registerToolboxKeys(registry);
    registerVitalsKeys(registry);
}

} // namespace quendle
