#include "Wembrel/app/AppSnapshots.h"

#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "Wembrel/agents/AgentAskSnapshots.h"
#include "Wembrel/ai/AILimitsViews.h"
#include "Wembrel/ai/AISettingsView.h"
#include "Wembrel/ai/UsageView.h"
#include "Wembrel/alerts/InboxSnapshots.h"
#include "Wembrel/app/ServiceSnapshots.h"
#include "Wembrel/keepawake/KeepAwakePanelSnapshots.h"
#include "Wembrel/keepawake/KeepAwakeViewSnapshots.h"
#include "Wembrel/modules/ModuleSnapshots.h"
#include "Wembrel/panel/DockSnapshots.h"
#include "Wembrel/panel/PanelSnapshots.h"
#include "Wembrel/window/NotchSnapshots.h"

namespace quendle {

void registerAppSnapshots()
{
    registerDesignSystemSnapshots();
    registerModuleSnapshots();
    registerAILimitsSnapshots();
    registerAIViewSnapshots();
    registerAISettingsSnapshots();
    registerNotchWindowSnapshots();
    registerPanelSnapshots();
    registerServiceSnapshots();
    registerDockSnapshots();
    registerInboxSnapshots();
    registerAgentAskSnapshots();
    registerKeepAwakePanelSnapshots();
    registerKeepAwakeViewSnapshots();
}

} // namespace quendle
