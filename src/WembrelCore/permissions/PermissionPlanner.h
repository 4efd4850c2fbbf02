#pragma once

#include "WembrelCore/foundation/EnumNames.h"
#include "WembrelCore/permissions/PermissionID.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace quendle {

class SettingsStore;

// Features that are not modules of their own but need a permission.
enum class PermissionFeature { finder, quitProtection, earFit, quickToggles, visualizer, cleaning, petTalk };

template <>
struct EnumNames<PermissionFeature> {
    static constexpr std::array<std::pair<PermissionFeature, std::string_view>, 7> items{{
        {PermissionFeature::finder, "finder"},
        {PermissionFeature::quitProtection, "quitProtection"},
        {PermissionFeature::earFit, "earFit"},
        {PermissionFeature::quickToggles, "quickToggles"},
        {PermissionFeature::visualizer, "visualizer"},
        {PermissionFeature::cleaning, "cleaning"},
        {PermissionFeature::petTalk, "petTalk"},
    }};
};

namespace PermissionFeatures {
QList<PermissionFeature> allCases();
// "feature." + raw value.
QString id(PermissionFeature feature);
QString title(PermissionFeature feature);
} // namespace PermissionFeatures

// One permission the enabled modules and features need.
struct PermissionNeed {
    PermissionID id = PermissionID::accessibility;
    // At least one of `modules` cannot work without it.
    bool required = false;
    // The enabled ids that need it, each once.
    QStringList modules;

    QStringList usedBy() const;
    friend bool operator==(const PermissionNeed &, const PermissionNeed &) = default;
};

// Ready-made module selections.
enum class ModulePreset { developer, everyday, minimal };

template <>
struct EnumNames<ModulePreset> {
    static constexpr std::array<std::pair<ModulePreset, std::string_view>, 3> items{{
        {ModulePreset::developer, "developer"},
        {ModulePreset::everyday, "everyday"},
        {ModulePreset::minimal, "minimal"},
    }};
};

namespace ModulePresets {
QList<ModulePreset> allCases();
QString title(ModulePreset preset);
QSet<QString> modules(ModulePreset preset);
} // namespace ModulePresets

// Which privacy permissions the enabled modules and features need. Pure
// tables; only `active` reads the settings (main thread).
namespace PermissionPlanner {

struct Requirement {
    PermissionID id;
    bool required;
};

// The permissions onboarding asks for when needed.
const QSet<PermissionID> &core();
const QList<std::pair<QString, QList<Requirement>>> &requirements();
// The ids `needs` walks, in order.
const QStringList &order();

QSet<QString> active(SettingsStore &settings);
QList<PermissionNeed> needs(const QSet<QString> &enabled);
QList<PermissionID> onboarding(const QSet<QString> &active);

struct Groups {
    QList<PermissionNeed> basics;
    QList<PermissionNeed> onFirstUse;
    friend bool operator==(const Groups &, const Groups &) = default;
};
Groups groups(const QList<PermissionNeed> &needs);

QString privacyLine(const PermissionNeed &need, const QString &ocrShortcut);
QStringList notNeeded(const QSet<QString> &active);
QString title(const QString &enabledId);

} // namespace PermissionPlanner

} // namespace quendle
