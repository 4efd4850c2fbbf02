#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <optional>

namespace quendle {

// The five groups the feature modules are sorted into.
enum class ModuleGroup { home, dev, tools, life, system };

template <>
struct EnumNames<ModuleGroup> {
    static constexpr std::array<std::pair<ModuleGroup, std::string_view>, 5> items{{
        {ModuleGroup::home, "home"},
        {ModuleGroup::dev, "dev"},
        {ModuleGroup::tools, "tools"},
        {ModuleGroup::life, "life"},
        {ModuleGroup::system, "system"},
    }};
};

namespace ModuleGroups {
QString title(ModuleGroup group);
QString symbol(ModuleGroup group);
} // namespace ModuleGroups

// One kind of alert a module can raise, with the defaults of its switches.
struct AlertKind {
    QString id;
    QString title;
    bool defaultOn = true;
    bool keepsHistory = true;
    bool defaultEars = true;
    bool defaultNotify = false;

    friend bool operator==(const AlertKind &, const AlertKind &) = default;
};

// One feature module as the rest of the app names, orders and shows it.
struct ModuleDescriptor {
    QString id;
    QString title;
    QString symbol;
    ModuleGroup group = ModuleGroup::system;
    QString summary;
    QString accentHex;
    QList<AlertKind> alertKinds;
    bool defaultEnabled = true;
    qint64 stage = 0;

    friend bool operator==(const ModuleDescriptor &, const ModuleDescriptor &) = default;
};

size_t qHash(const AlertKind &kind, size_t seed = 0);
size_t qHash(const ModuleDescriptor &descriptor, size_t seed = 0);

// The fixed table of feature modules and their alert kinds. Pure data; the
// tables are built once on first use and are safe to read from any thread.
namespace ModuleCatalog {

const QList<ModuleDescriptor> &all();
const QSet<QString> &liveEarModules();
const AlertKind &petSuggestion();
const AlertKind &petChatAnswer();
const AlertKind &appUpdateReady();

std::optional<ModuleDescriptor> descriptor(const QString &id);
std::optional<ModuleDescriptor> lookupDescriptor(const QString &id);
ModuleDescriptor fallback(const QString &id);
std::optional<AlertKind> alertKind(const QString &kindId);
std::optional<AlertKind> lookupAlertKind(const QString &kindId);
QList<ModuleDescriptor> modules(ModuleGroup group);

// Allocation-free lookups for hot paths (the settings store's switch defaults).
const ModuleDescriptor *findDescriptor(QStringView id);
const AlertKind *findAlertKind(QStringView kindId);

} // namespace ModuleCatalog

} // namespace quendle
