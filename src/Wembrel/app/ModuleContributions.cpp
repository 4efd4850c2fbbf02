#include "Wembrel/app/ModuleContributions.h"

#include "Wembrel/app/ModuleContext.h"

namespace quendle {

ServiceDirectory *ViewContext::services() const
{
    return context ? &context->services() : nullptr;
}

void ModuleContributions::addDetailPage(DetailPage page)
{
    const QString route = page.route;
    m_pages.insert(route, std::move(page));
}

void ModuleContributions::addSectionHeight(SurfaceSection section, AdaptiveHeight height)
{
    m_sections.insert(section, std::move(height));
}

void ModuleContributions::addHomeChip(std::function<QWidget *(NotchModel &)> chip)
{
    m_chips.append(std::move(chip));
}

void ModuleContributions::setHeaderBand(
    const QString &moduleID, std::function<QWidget *(NotchModel &)> band, std::function<QWidget *()> light)
{
    m_bands.insert(moduleID, { std::move(band), std::move(light) });
}

const DetailPage *ModuleContributions::page(const QString &route) const
{
    const auto found = m_pages.constFind(route);
    return found == m_pages.constEnd() ? nullptr : &*found;
}

std::function<QWidget *(NotchModel &)> ModuleContributions::headerBand(const QString &moduleID) const
{
    return m_bands.value(moduleID).first;
}

std::function<QWidget *()> ModuleContributions::headerLight(const QString &moduleID) const
{
    return m_bands.value(moduleID).second;
}

void ModuleContributions::runLaunchWork() const
{
    for (const auto &work : m_launch)
        work();
}

void ModuleContributions::runQuitWork() const
{
    for (const auto &work : m_quit)
        work();
}

std::optional<QString> ModuleContributions::title(const QString &route) const
{
    const DetailPage *found = page(route);
    if (!found || !found->title)
        return std::nullopt;
    return found->title();
}

} // namespace quendle
