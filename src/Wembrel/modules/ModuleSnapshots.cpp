#include "modules/ModuleSnapshots.h"

#include "modules/PlaceholderModule.h"
#include "settings/ModuleCatalog.h"
#include "snapshots/SnapshotCatalogue.h"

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
