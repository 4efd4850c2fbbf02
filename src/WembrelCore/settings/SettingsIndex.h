#pragma once

#include "WembrelCore/settings/SettingEntry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// The index of every settings row: search, jumps to a row, and the key lists
// that restore and reset work on. Static tables built once; any thread.
namespace SettingsIndex {

QString liveActivitySection();

const QList<SettingEntry> &all();

// Lookup by full key; finds internal entries too.
std::optional<SettingEntry> entry(const QString &key);

// Ranked hits for the search field, best first.
QList<SettingEntry> search(const QString &query);

// Keys (and also-keys) of the visible rows of one section of a page.
QStringList keys(SettingsPage page, const QString &section);
// Keys of all visible rows of a page, module switches left out.
QStringList keys(SettingsPage page);

// Distinct sections of a page's visible rows, in order of first appearance.
QStringList sections(SettingsPage page);

// Whether a page view shows its folded rows expanded.
bool showsBelowFold(bool revealAll, const std::optional<QString> &revealedPage, const QString &page, bool jumping);

// Case- and diacritic-insensitive form used for matching.
QString fold(const QString &text);

// Whether a key is a module's on/off switch ("wembrel.module.<id>.enabled").
bool isModuleSwitchKey(const QString &key);
bool isModuleSwitch(const SettingEntry &entry);

// The visible (not internal) entries of a page, in index order.
QList<SettingEntry> visibleEntries(SettingsPage page);

} // namespace SettingsIndex

} // namespace quendle
