#pragma once

#include "WembrelCore/panel/DetailRoutes.h"
#include "WembrelCore/panel/ModuleClass.h"
#include "WembrelCore/panel/SurfacePlan.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace quendle {

class FeatureHealth;
class ModuleRegistry;
class NotchModel;
class NotchModule;
class NotchScheduler;
class SettingsStore;
struct FeatureIssue;

// Where the views of other features plug into the panel. Every member may
// stay empty: the hosts then show the module's own view (a placeholder until
// the feature exists) or a plain page.
struct PanelHooks {
    // Whether a module is of one concrete class; each feature adds its own
    // test (a dynamic_cast on the registry's module).
    QHash<ModuleClass, std::function<bool(NotchModule *)>> classTests;

    // The pages of special detail routes.
    struct PageInputs {
        QString id;
        NotchModel *model = nullptr;
        ModuleRegistry *registry = nullptr;
        SettingsStore *settings = nullptr;
    };
    QHash<DetailRoutes::Page, std::function<QWidget *(const PageInputs &)>> pages;
    DetailRoutes::TitleSources titles;

    // Combined section views: focus section, runtime stack, code view,
    // maintenance with Homebrew alone. The off-view function builds the host
    // of a module id in the same section.
    using OffView = std::function<QWidget *(const QString &moduleID)>;
    QHash<SurfacePlan::SectionView, std::function<QWidget *(ModuleRegistry &, const OffView &)>> sectionViews;
    // The notes view of a notes module.
    std::function<QWidget *(NotchModule *)> notesView;
    // The Home canvas; none shows the Home module's own view.
    std::function<QWidget *(NotchModel &, ModuleRegistry &)> homeCanvas;
    // The timer corner of the Focus header while timers are live.
    std::function<QWidget *(NotchModule *)> focusTimerCorner;

    // Header parts of other features.
    enum class CardButtonStyle { inline_, circle };
    std::function<QWidget *(NotchModel &, CardButtonStyle, std::optional<HomeCanvas::Slot>)> shortcutButton;
    std::function<QWidget *(NotchModule *media, NotchModel &)> mediaBand;
    std::function<QWidget *(NotchModule *media)> mediaLight;
    std::function<QWidget *(NotchModel &)> shortcutCardLayer;

    // The Home chips' sources.
    std::function<int()> unreadAlerts;
    std::function<std::optional<QString>()> updateVersion;
    std::function<void()> checkForUpdates;
    std::function<int(NotchModule *devServers)> runningServers;
    std::function<bool(NotchModule *keepAwake)> keepAwakeHeld;
    // Calls back on the receiver (and as long as it lives) whenever one of the
    // chips' sources changes: alerts read or arriving, servers, keep-awake, updates.
    std::function<void(QObject *receiver, std::function<void()> changed)> watchChipSources;
    // Hands an issue to the feedback form and opens it.
    std::function<void(const FeatureIssue &)> sendReport;

    // The dock below the open panel; none: no dock.
    std::function<QWidget *(NotchModel &)> dock;

    NotchScheduler *scheduler = nullptr; // none: Qt timers
};

// What every panel view is built from.
struct PanelContext {
    NotchModel &model;
    ModuleRegistry &registry;
    const PanelHooks &hooks;

    SettingsStore &settings() const;
    FeatureHealth &health() const;
    NotchScheduler &scheduler() const;

    // The registry's module under the id is of the class.
    bool isA(const QString &moduleID, ModuleClass cls) const;
    // A feature not built yet has nothing to turn on: in place of an off page
    // (whose "Turn On" would lead to the same card) its placeholder card, which
    // tells when it arrives. None for a built module.
    QWidget *notBuiltCard(const QString &moduleID) const;
    SurfacePlan::Facts facts() const;
    DetailRoutes::Facts routeFacts() const;
};

} // namespace quendle
