#pragma once

#include "WembrelCore/settings/SettingsPage.h"
#include "WembrelCore/settings/SettingsSubpage.h"

#include <QList>
#include <QString>

#include <optional>

namespace quendle {

// Where the settings window is, with browser-like back and forward history.
// Plain value state owned by the settings window; nothing is persisted.
class SettingsNavigation {
public:
    struct Location {
        SettingsPage page = SettingsPage::general;
        std::optional<SettingsSubpage> subpage;
        friend bool operator==(const Location &, const Location &) = default;
    };

    static constexpr int maxBack = 50;

    explicit SettingsNavigation(SettingsPage page) : m_page(page) {}

    SettingsPage page() const { return m_page; }
    const std::optional<SettingsSubpage> &subpage() const { return m_subpage; }
    const QList<Location> &backStack() const { return m_backStack; }
    const QList<Location> &forwardStack() const { return m_forwardStack; }

    bool canGoBack() const { return !m_backStack.isEmpty(); }
    bool canGoForward() const { return !m_forwardStack.isEmpty(); }

    // A subpage of another page is dropped; reopening the current place changes nothing.
    void open(SettingsPage page, std::optional<SettingsSubpage> subpage = std::nullopt);
    void back();
    void forward();
    void sidebarClick(SettingsPage page) { open(page); }
    // The page the sidebar highlights: none while searching; pages reached
    // through the features list highlight the features row.
    std::optional<SettingsPage> sidebarSelection(bool searching) const;
    // History does not outlive the window; the page does.
    void windowClosed();

    friend bool operator==(const SettingsNavigation &, const SettingsNavigation &) = default;

private:
    Location current() const { return {m_page, m_subpage}; }
    void moveTo(const Location &location);

    SettingsPage m_page;
    std::optional<SettingsSubpage> m_subpage;
    QList<Location> m_backStack;
    QList<Location> m_forwardStack;
};

// Resolves the path of a settings link to a page.
namespace SettingsDeepLink {

// Only the first non-empty path piece counts; any letter case and the older page names are accepted.
std::optional<SettingsPage> page(const QString &path);

} // namespace SettingsDeepLink

} // namespace quendle
