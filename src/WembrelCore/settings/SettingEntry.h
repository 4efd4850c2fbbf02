#pragma once

#include "WembrelCore/settings/SettingsPage.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// One row of the settings window: the stored setting behind it (if any), what
// the user sees and searches for, where it sits, and what is reset with it.
struct SettingEntry {
    // Full user-defaults key ("wembrel." + setting name); none for actions and editors.
    std::optional<QString> key;
    QString title;
    QStringList keywords;
    SettingsPage page = SettingsPage::general;
    QString section;
    // Data without a row of its own: never searched, listed or restored per page.
    bool internal = false;
    QStringList alsoKeys;
    // On internal entries: a user choice that resetting everything still resets.
    bool inPlace = false;

    friend bool operator==(const SettingEntry &, const SettingEntry &) = default;
};

size_t qHash(const SettingEntry &entry, size_t seed = 0);

} // namespace quendle
