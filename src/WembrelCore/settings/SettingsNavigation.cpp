#include "WembrelCore/settings/SettingsNavigation.h"

namespace quendle {

void SettingsNavigation::open(SettingsPage page, std::optional<SettingsSubpage> subpage)
{
    if (subpage && subpage->parent() != page)
        subpage.reset();
    const Location target{page, std::move(subpage)};
    const Location here = current();
    if (target == here)
        return;
    if (m_backStack.isEmpty() || !(m_backStack.last() == here))
        m_backStack.append(here);
    if (m_backStack.size() > maxBack)
        m_backStack.remove(0, m_backStack.size() - maxBack);
    m_forwardStack.clear();
    moveTo(target);
}

void SettingsNavigation::back()
{
    if (m_backStack.isEmpty())
        return;
    const Location target = m_backStack.takeLast();
    m_forwardStack.append(current());
    moveTo(target);
}

void SettingsNavigation::forward()
{
    if (m_forwardStack.isEmpty())
        return;
    const Location target = m_forwardStack.takeLast();
    m_backStack.append(current());
    moveTo(target);
}

std::optional<SettingsPage> SettingsNavigation::sidebarSelection(bool searching) const
{
    if (searching)
        return std::nullopt;
    switch (m_page) {
    case SettingsPage::home:
    case SettingsPage::music:
    case SettingsPage::calendar:
    case SettingsPage::clipboard:
    case SettingsPage::keepAwake:
    case SettingsPage::focus:
    case SettingsPage::developer:
    case SettingsPage::ai:
    case SettingsPage::system:
        return SettingsPage::features;
    default:
        return m_page;
    }
}

void SettingsNavigation::windowClosed()
{
    m_backStack.clear();
    m_forwardStack.clear();
    m_subpage.reset();
}

void SettingsNavigation::moveTo(const Location &location)
{
    m_page = location.page;
    m_subpage = location.subpage;
}

namespace SettingsDeepLink {

std::optional<SettingsPage> page(const QString &path)
{
    const QStringList pieces = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return SettingsPages::stored(pieces.isEmpty() ? QString() : pieces.first());
}

} // namespace SettingsDeepLink

} // namespace quendle
