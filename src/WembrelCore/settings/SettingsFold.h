#pragma once

#include "WembrelCore/settings/SettingEntry.h"

#include <QSet>
#include <QString>

namespace quendle {

// Which rows and sections of a settings page sit below the fold (and make up
// its Advanced subpage). Two fixed tables over the settings index; no state.
namespace SettingsFold {

bool isAdvanced(const SettingEntry &entry);
// How many visible rows of the page are folded.
int count(SettingsPage page);
// The folded row titles of the page (empty for pages without folded rows).
QSet<QString> rowKeys(SettingsPage page);
// The folded sections of the page, including those whose rows are all folded.
QSet<QString> sections(SettingsPage page);
// Sections that hold folded rows but are not folded as a whole.
QSet<QString> mixed(SettingsPage page);

// The section table alone, as written (without the derived sections).
QSet<QString> tableSections(SettingsPage page);

} // namespace SettingsFold

} // namespace quendle
