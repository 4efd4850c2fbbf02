#include "Wembrel/panel/PanelHooks.h"

#include "Wembrel/app/ModuleContributions.h"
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

bool PanelContext::isFeature(const QString &moduleID) const
{
    const NotchModule *module = registry.module(moduleID);
    return module && !module->isPlaceholder();
}

const DetailPage *PanelContext::page(const QString &route) const
{
    const DetailPage *found = hooks.contributions ? hooks.contributions->page(route) : nullptr;
    if (!found)
        return nullptr;
    for (const QString &id : found->needs) {
        if (!isFeature(id))
            return nullptr;
    }
    return found;
}

QWidget *PanelContext::notBuiltCard(const QString &moduleID) const
{
    auto *placeholder = dynamic_cast<PlaceholderModule *>(registry.module(moduleID));
    return placeholder ? placeholder->makeView() : nullptr;
}

SurfacePlan::Facts PanelContext::facts() const
{
    SurfacePlan::Facts f;
    f.isFeature = [this](const QString &id) { return isFeature(id); };
    f.enabled = [this](const QString &id) { return settings().moduleEnabled(id); };
    f.hasIssue = [this](const QString &id) { return health()[id].has_value(); };
    f.hasModule = [this](const QString &id) { return registry.module(id) != nullptr; };
    return f;
}

DetailRoutes::Facts PanelContext::routeFacts() const
{
    DetailRoutes::Facts f;
    f.hasPage = [this](const QString &id) { return page(id) != nullptr; };
    f.enabled = [this](const QString &id) { return settings().moduleEnabled(id); };
    f.hasModule = [this](const QString &id) { return registry.module(id) != nullptr; };
    return f;
}

DetailRoutes::TitleSource PanelContext::titles() const
{
    const ModuleContributions *contributions = hooks.contributions;
    return [contributions](const QString &id) -> std::optional<QString> {
        return contributions ? contributions->title(id) : std::nullopt;
    };
}

} // namespace quendle
