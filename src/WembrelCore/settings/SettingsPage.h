#pragma once

#include "WembrelCore/foundation/EnumNames.h"
#include "WembrelCore/onboarding/Persona.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// The pages of the settings window, in sidebar and table order.
enum class SettingsPage {
    general,
    notchEars,
    notifications,
    pet,
    features,
    home,
    music,
    calendar,
    clipboard,
    keepAwake,
    focus,
    developer,
    ai,
    system,
    integrations,
    shortcuts,
    privacy,
    about,
};

template <>
struct EnumNames<SettingsPage> {
    static constexpr std::array<std::pair<SettingsPage, std::string_view>, 18> items{{
        {SettingsPage::general, "general"},
        {SettingsPage::notchEars, "notchEars"},
        {SettingsPage::notifications, "notifications"},
        {SettingsPage::pet, "pet"},
        {SettingsPage::features, "features"},
        {SettingsPage::home, "home"},
        {SettingsPage::music, "music"},
        {SettingsPage::calendar, "calendar"},
        {SettingsPage::clipboard, "clipboard"},
        {SettingsPage::keepAwake, "keepAwake"},
        {SettingsPage::focus, "focus"},
        {SettingsPage::developer, "developer"},
        {SettingsPage::ai, "ai"},
        {SettingsPage::system, "system"},
        {SettingsPage::integrations, "integrations"},
        {SettingsPage::shortcuts, "shortcuts"},
        {SettingsPage::privacy, "privacy"},
        {SettingsPage::about, "about"},
    }};
};

inline size_t qHash(SettingsPage page, size_t seed = 0) { return ::qHash(int(page), seed); }

// Texts, symbols, colours and grouping of the settings pages. Pure data.
namespace SettingsPages {

QString rawValue(SettingsPage page);
// Exact, case-sensitive raw value.
std::optional<SettingsPage> fromRawValue(const QString &raw);
// Tolerant parse of a page name from a stored setting, a link or a command
// line: any letter case, plus the older page names.
std::optional<SettingsPage> stored(const QString &text);

QString title(SettingsPage page);
QString symbol(SettingsPage page);
QString tileHex(SettingsPage page);
std::optional<QString> tileHexEnd(SettingsPage page);
QString summary(SettingsPage page);
bool isFeature(SettingsPage page);

const QList<SettingsPage> &allCases();
const QList<SettingsPage> &featurePages();
const QList<QList<SettingsPage>> &sidebarGroups();

// The feature pages, the chosen personas' own pages first, then the pages of
// their modules, then the rest in the default order.
QList<SettingsPage> features(const QList<Persona> &personas);

} // namespace SettingsPages

// Which settings page configures which feature module.
namespace SettingsIA {

const QHash<SettingsPage, QStringList> &tools();
// The page whose tools list holds the module id; system when none does.
SettingsPage page(const QString &moduleId);

} // namespace SettingsIA

} // namespace quendle
