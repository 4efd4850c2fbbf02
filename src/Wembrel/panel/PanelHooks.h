#pragma once

#include "WembrelCore/panel/DetailRoutes.h"
#include "WembrelCore/panel/SurfacePlan.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace quendle {

class FeatureHealth;
class ModuleContributions;
class ModuleRegistry;
class NotchModel;
class NotchModule;
class NotchScheduler;
class SettingsStore;
struct DetailPage;
struct FeatureIssue;

// Where the views of other features plug into the panel. Every member may
// stay empty: the hosts then show the module's own view (a placeholder until
// the feature exists) or a plain page.
struct PanelHooks {
    // What the feature modules contributed: detail pages with their titles,
    // Home chips, header bands; none: nothing.
    const ModuleContributions *contributions = nullptr;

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
    std::function<QWidget *(NotchModel &)> shortcutCardLayer;

    // The Home chips' sources.
    std::function<int()> unreadAlerts;
    std::function<std::optional<QString>()> updateVersion;
    std::function<void()> checkForUpdates;
    // Calls back on the receiver (and as long as it lives) whenever one of the
    // chips' sources changes: alerts read or arriving, contributed chips, updates.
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

    // The registry holds the feature's own module under the id, not a placeholder.
    bool isFeature(const QString &moduleID) const;
    // The registered page of a route, when the modules it needs are built in.
    const DetailPage *page(const QString &route) const;
    // A feature not built yet has nothing to turn on: in place of an off page
    // (whose "Turn On" would lead to the same card) its placeholder card, which
    // tells when it arrives. None for a built module.
    QWidget *notBuiltCard(const QString &moduleID) const;
    SurfacePlan::Facts facts() const;
    DetailRoutes::Facts routeFacts() const;
    // The titles registered pages give their routes.
    DetailRoutes::TitleSource titles() const;
};

} // namespace quendle
