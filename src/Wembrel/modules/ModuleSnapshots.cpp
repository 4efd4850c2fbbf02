#include "Wembrel/modules/ModuleSnapshots.h"

#include "Wembrel/modules/PlaceholderModule.h"
#include "WembrelCore/settings/ModuleCatalog.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"

namespace quendle {

void registerModuleSnapshots()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    ModuleDescriptor descriptor = ModuleCatalog::descriptor(QStringLiteral("weather")).value_or(ModuleCatalog::fallback(QStringLiteral("weather")));
    descriptor.stage = 3;
    SnapshotCatalogue::add({QStringLiteral("modules/placeholder"), QSize(536, 220),
                            [descriptor] { return PlaceholderModule(descriptor).makeView(); }, {}});
}

} // namespace quendle
