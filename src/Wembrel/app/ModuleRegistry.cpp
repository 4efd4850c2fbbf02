#include "Wembrel/app/ModuleRegistry.h"

#include "Wembrel/app/ModuleContext.h"
#include "WembrelCore/health/FeatureHealth.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/panel/SurfaceSection.h"
#include "WembrelCore/settings/SettingsStore.h"

namespace quendle {

ModuleRegistry::ModuleRegistry(FeatureHealth &health, SettingsStore &settings, QObject *parent)
    : QObject(parent), m_health(health), m_settings(settings)
{
}

ModuleRegistry::~ModuleRegistry() = default;

void ModuleRegistry::setModules(std::vector<std::unique_ptr<NotchModule>> modules)
{
    m_modules = std::move(modules);
    emit modulesChanged();
}

NotchModule *ModuleRegistry::module(const QString &id) const
{
    for (const auto &module : m_modules) {
        if (module->descriptor().id == id)
            return module.get();
    }
    return nullptr;
}

void ModuleRegistry::reconcile()
{
    if (!m_context)
        return;
    for (const auto &module : m_modules) {
        const ModuleDescriptor descriptor = module->descriptor();
        const QString &id = descriptor.id;
        if (m_settings.moduleEnabled(id)) {
            if (m_running.contains(id) || m_health[id])
                continue;
            if (const auto error = module->start(*m_context)) {
                FeatureIssue issue(id, descriptor.title, issuePlace(id, descriptor.title),
                                   FeatureFailed{error->message, FeatureIssue::code(error->domain, error->code)},
                                   QString(), std::nullopt, NotchClock::now());
                m_health.set(issue);
                module->stop();
                continue;
            }
            m_running.insert(id);
            emit runningChanged();
            m_health.clear(id);
        } else if (m_running.contains(id)) {
            module->stop();
            m_running.remove(id);
            emit runningChanged();
            if (NotchAccess *notch = m_context->notch()) {
                notch->removeActivities(id);
                notch->refreshLineup();
            }
        }
    }
}

void ModuleRegistry::stopAll()
{
    if (m_context)
        m_context->setQuitting();
    for (const auto &module : m_modules) {
        if (m_running.contains(module->descriptor().id))
            module->stop();
    }
    m_running.clear();
    emit runningChanged();
}

QString ModuleRegistry::issuePlace(const QString &id, const QString &title)
{
    for (const auto &[section, name] : EnumNames<SurfaceSection>::items) {
        if (!moduleIDs(section).contains(id))
            continue;
        QString surfaceName;
        switch (section) {
        case SurfaceSection::runtime:
        case SurfaceSection::code:
        case SurfaceSection::ai:
        case SurfaceSection::toolbox:
            surfaceName = QStringLiteral("Dev");
            break;
        case SurfaceSection::clipboard:
        case SurfaceSection::notes:
        case SurfaceSection::shelf:
            surfaceName = QStringLiteral("Vozaz");
            break;
        case SurfaceSection::keepAwake:
            surfaceName = QStringLiteral("Focus");
            break;
        default:
            surfaceName = QStringLiteral("System");
            break;
        }
        return surfaceName + QStringLiteral(" \u203A ") + quendle::title(section);
    }
    return title;
}

} // namespace quendle
