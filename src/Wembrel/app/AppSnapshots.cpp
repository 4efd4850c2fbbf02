#include "Wembrel/app/AppSnapshots.h"

#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "Wembrel/alerts/InboxSnapshots.h"
#include "Wembrel/app/FeatureModules.h"
#include "Wembrel/app/NotchModule.h"
#include "Wembrel/app/ServiceSnapshots.h"
#include "Wembrel/modules/ModuleSnapshots.h"
#include "Wembrel/panel/DockSnapshots.h"
#include "Wembrel/panel/PanelSnapshots.h"
#include "Wembrel/window/NotchSnapshots.h"

namespace quendle {

void registerAppSnapshots()
{
    // The design system's and the shell's views; each feature module adds its own.
    registerDesignSystemSnapshots();
    registerModuleSnapshots();
    registerNotchWindowSnapshots();
    registerPanelSnapshots();
    registerServiceSnapshots();
    registerDockSnapshots();
    registerInboxSnapshots();
    for (const auto &[id, make] : featureModules())
        make()->registerSnapshots();
}

} // namespace quendle
