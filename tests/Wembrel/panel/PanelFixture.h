#pragma once

#include "FakeNotchScheduler.h"
#include "Wembrel/app/AppEnvironment.h"
#include "Wembrel/app/ModuleRegistry.h"
#include "Wembrel/app/NotchModule.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelHooks.h"
#include "WembrelCore/health/FeatureHealth.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/notch/NotchGeometry.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace quendle {

// A feature that is built, unlike the catalogue's placeholders: switched off it
// shows its off page with "Turn On".
class PanelTestModule : public NotchModule {
public:
    explicit PanelTestModule(QString id)
        : m_id(std::move(id))
    {
    }
    ModuleDescriptor descriptor() const override
    {
        return ModuleCatalog::descriptor(m_id).value_or(ModuleCatalog::fallback(m_id));
    }
    std::optional<ModuleStartError> start(ModuleContext &) override { return std::nullopt; }
    void stop() override { }
    QWidget *makeView() override
    {
        auto *view = new QWidget;
        view->setObjectName(QStringLiteral("module.") + m_id);
        return view;
    }

private:
    QString m_id;
};

// An open panel's world: a model on a pinned clock with fake timers, the
// catalogue's modules as placeholders, their health and the panel's hooks.
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NotchClock::setPinned(QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC));
        NotchModelServices services;
        services.scheduler = &scheduler;
        model = std::make_unique<NotchModel>(settings, services);
        model->animationsEnabled = false;
        NotchLayoutConfig config;
        model->setMetrics(NotchGeometry::metrics(QRectF(0, 0, 1920, 1080), std::nullopt, std::nullopt, 0, config));
        model->setPanelLimits(360);
        registry.setModules(AppEnvironment::makeModules({}));
        hooks.scheduler = &scheduler;
        model->send(NotchEvent::click());
    }
    void TearDown() override
    {
        host.reset();
        model.reset();
        NotchClock::setPinned(std::nullopt);
    }

    PanelContext context() { return PanelContext{*model, registry, hooks}; }
    // These modules built, the rest placeholders.
    void build(const QStringList &ids)
    {
        std::map<QString, AppEnvironment::ModuleFactory> factories;
        for (const QString &id : ids)
            factories[id] = [id] { return std::make_unique<PanelTestModule>(id); };
        registry.setModules(AppEnvironment::makeModules(factories));
    }

    // Shows a view at a size and lets queued work run.
    template <typename View>
    View *show(View *view, QSize size = QSize(760, 420))
    {
        host = std::make_unique<QWidget>();
        host->resize(size);
        view->setParent(host.get());
        view->setGeometry(QRect(QPoint(), size));
        host->show();
        settle();
        return view;
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    FakeNotchScheduler scheduler;
    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    std::unique_ptr<NotchModel> model;
    FeatureHealth health;
    ModuleRegistry registry{health, settings};
    PanelHooks hooks;
    std::unique_ptr<QWidget> host;
};

} // namespace quendle
