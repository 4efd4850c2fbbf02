#include "Wembrel/panel/PanelSnapshots.h"

#include "Wembrel/app/AppEnvironment.h"
#include "Wembrel/app/ModuleRegistry.h"
#include "Wembrel/app/NotchModule.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelView.h"
#include "Wembrel/window/NotchRootView.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "WembrelCore/health/FeatureHealth.h"
#include "WembrelCore/notch/NotchGeometry.h"
#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QDateTime>
#include <QVBoxLayout>

namespace quendle {

namespace {

// Stands for a feature that is built, so that its off page is seen with "Turn
// On" (a placeholder offers none: it has nothing to turn on).
class PanelSnapshotModule : public NotchModule {
public:
    explicit PanelSnapshotModule(QString id) : m_id(std::move(id)) {}
    ModuleDescriptor descriptor() const override
    {
        return ModuleCatalog::descriptor(m_id).value_or(ModuleCatalog::fallback(m_id));
    }
    std::optional<ModuleStartError> start(ModuleContext &) override { return std::nullopt; }
    void stop() override {}
    QWidget *makeView() override { return new QWidget; }

private:
    QString m_id;
};

// Keeps the model, modules and hooks of one picture alive as long as its view.
class PanelSnapshotDesk : public QObject {
public:
    explicit PanelSnapshotDesk(QObject *parent) : QObject(parent)
    {
        model.animationsEnabled = false;
        registry.setModules(AppEnvironment::makeModules({}));
        hooks.unreadAlerts = [] { return 3; };
    }
    // This module built, the rest placeholders.
    void build(const QString &id)
    {
        registry.setModules(AppEnvironment::makeModules(
            {{id, [id] { return std::unique_ptr<NotchModule>(std::make_unique<PanelSnapshotModule>(id)); }}}));
    }
    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    NotchModel model{settings};
    FeatureHealth health;
    ModuleRegistry registry{health, settings};
    PanelHooks hooks;
};

struct PanelSnapshotSetup {
    const char *name;
    std::function<void(PanelSnapshotDesk &)> prepare;
};

QWidget *makePanelSnapshot(const std::function<void(PanelSnapshotDesk &)> &prepare)
{
    auto *window = new QWidget;
    auto *desk = new PanelSnapshotDesk(window);
    NotchModel &model = desk->model;
    NotchLayoutConfig config;
    model.setMetrics(NotchGeometry::metrics(QRectF(0, 0, 1920, 1080), std::nullopt, std::nullopt, 0, config));
    model.setPanelLimits(360);
    model.send(NotchEvent::click());
    prepare(*desk);
    model.refreshLayout();
    NotchRootView::Parts parts;
    parts.panel = [desk] { return new PanelView(PanelContext{desk->model, desk->registry, desk->hooks}); };
    auto *root = new NotchRootView(model, desk->settings, parts, nullptr, window);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(root);
    return window;
}

FeatureIssue panelSnapshotIssue(const QString &id, const QString &title)
{
    return FeatureIssue(id, title, QStringLiteral("System"), FeatureFailed{QStringLiteral("The sampler could not read /proc."),
                                                                         QStringLiteral("no-proc")},
                        QString(), std::nullopt, QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC));
}

} // namespace

void registerPanelSnapshots()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QList<PanelSnapshotSetup> setups{
        {"panel/home", [](PanelSnapshotDesk &) {}},
        {"panel/home-editing", [](PanelSnapshotDesk &d) { d.model.setHomeEditing(); }},
        {"panel/dev", [](PanelSnapshotDesk &d) { d.model.jumpToSurface(Surface::dev); }},
        {"panel/stash", [](PanelSnapshotDesk &d) { d.model.jumpToSurface(Surface::stash, SurfaceSection::notes); }},
        {"panel/focus-off",
         [](PanelSnapshotDesk &d) {
             d.build(QStringLiteral("keepAwake"));
             d.settings.setModuleEnabled(QStringLiteral("keepAwake"), false);
             d.model.jumpToSurface(Surface::focus);
         }},
        {"panel/system-stopped",
         [](PanelSnapshotDesk &d) {
             d.health.set(panelSnapshotIssue(QStringLiteral("vitals"), QStringLiteral("Vitals")));
             d.model.jumpToSurface(Surface::system);
         }},
        {"panel/detail-module",
         [](PanelSnapshotDesk &d) {
             d.settings.setModuleEnabled(QStringLiteral("weather"), true);
             d.model.openDetail(QStringLiteral("weather"));
         }},
        {"panel/detail-turn-on",
         [](PanelSnapshotDesk &d) {
             d.build(QStringLiteral("weather"));
             d.settings.setModuleEnabled(QStringLiteral("weather"), false);
             d.model.openDetail(QStringLiteral("weather"));
         }},
    };
    for (const PanelSnapshotSetup &setup : setups) {
        SnapshotEntry entry;
        entry.name = QString::fromLatin1(setup.name);
        entry.size = QSize(900, 480);
        entry.make = [prepare = setup.prepare] { return makePanelSnapshot(prepare); };
        entry.backdrop = QColor(0x4A, 0x4E, 0x5A);
        SnapshotCatalogue::add(entry);
    }
}

} // namespace quendle
