#include "Wembrel/panel/PanelHooks.h"

#include "Wembrel/app/ModuleRegistry.h"
#include "Wembrel/modules/PlaceholderModule.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/notch/NotchScheduler.h"
#include "WembrelCore/health/FeatureHealth.h"
#include "WembrelCore/settings/SettingsStore.h"

namespace quendle {

SettingsStore &PanelContext::settings() const
{
    return registry.settings();
}

FeatureHealth &PanelContext::health() const
{
    return registry.health();
}

NotchScheduler &PanelContext::scheduler() const
{
    if (hooks.scheduler)
        return *hooks.scheduler;
    static QtNotchScheduler qtScheduler;
    return qtScheduler;
}

bool PanelContext::isA(const QString &moduleID, ModuleClass cls) const
{
    const auto test = hooks.classTests.constFind(cls);
    if (test == hooks.classTests.constEnd() || !*test)
        return false;
    NotchModule *module = registry.module(moduleID);
    return module && (*test)(module);
}

QWidget *PanelContext::notBuiltCard(const QString &moduleID) const
{
    auto *placeholder = dynamic_cast<PlaceholderModule *>(registry.module(moduleID));
    return placeholder ? placeholder->makeView() : nullptr;
}

SurfacePlan::Facts PanelContext::facts() const
{
    SurfacePlan::Facts f;
    f.isA = [this](const QString &id, ModuleClass cls) { return isA(id, cls); };
    f.enabled = [this](const QString &id) { return settings().moduleEnabled(id); };
    f.hasIssue = [this](const QString &id) { return health()[id].has_value(); };
    f.hasModule = [this](const QString &id) { return registry.module(id) != nullptr; };
    return f;
}

DetailRoutes::Facts PanelContext::routeFacts() const
{
    DetailRoutes::Facts f;
    f.isA = [this](const QString &id, ModuleClass cls) { return isA(id, cls); };
    f.enabled = [this](const QString &id) { return settings().moduleEnabled(id); };
    f.hasModule = [this](const QString &id) { return registry.module(id) != nullptr; };
    return f;
}

} // namespace quendle
