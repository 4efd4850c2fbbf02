#pragma once

#include "FakeFeatureServices.h"
#include "FakeNotchAccess.h"
#include "FakeNotchScheduler.h"
#include "FakePlatform.h"
#include "ModuleTestBed.h"

#include "Wembrel/app/EventDelivery.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/keepawake/HelperInstallPrep.h"
#include "Wembrel/keepawake/KeepAwakeModule.h"
#include "WembrelCore/keepawake/KeepAwakeKeys.h"
#include "WembrelCore/keepawake/WorkloadProcessSource.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace quendle {

// Records the kinds and texts of the events a module delivers.
struct RecordingEventServices : EventServices {
    QStringList kinds;
    // title + "|" + body of each event.
    QStringList texts;
    EventDecision decide(const AppEvent &event, std::optional<double> duration, SettingsStore &settings) override
    {
        kinds.append(event.kind);
        texts.append(event.coalesceKey);
        return EventServices::decide(event, duration, settings);
    }
};

// The keep-awake module on fakes of every platform facility, on a pinned clock
// that only the fake scheduler moves.
class KeepAwakeModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NotchClock::setPinned(start);
        settings = std::make_unique<SettingsStore>(defaults);
        context = std::make_unique<ModuleContext>(*settings, platform, &notch);
        context->setEventServices(&events);
        // The alert history the app offers every feature.
        context->services().publish<AlertHistoryService>(&alertHistory);
        onBattery(100, true);
    }
    void TearDown() override
    {
        module.reset();
        NotchClock::setPinned(std::nullopt);
    }

    KeepAwakeModule &make()
    {
        KeepAwakeModule::Options options;
        options.dataFolder = data.path();
        options.scheduler = &scheduler;
        options.processes = std::make_shared<EmptyProcessTable>();
        options.scanQueue = [](std::function<void()> work) { work(); };
        options.processAlive = [this](qint32 pid) { return alive.contains(pid); };
        options.adminRun = [this](const AdminRunner::Command &command, QObject *,
                                  std::function<void(const AdminRunner::Answer &)> done) {
            adminCommands.append(command);
            adminDone = std::move(done);
        };
        options.prepareInstall = [this] { return prep; };
        module = std::make_unique<KeepAwakeModule>(std::move(options));
        return *module;
    }
    KeepAwakeModule &started()
    {
        make();
        module->start(*context);
        return *module;
    }

    void onBattery(int percent, bool charging)
    {
        platform.fakePower().batteries = QList<QVariantMap>{{{"Type", "InternalBattery"},
                                                             {"Current Capacity", percent},
                                                             {"Max Capacity", 100},
                                                             {"Is Charging", charging},
                                                             {"Power Source State", charging ? "AC Power" : "Battery Power"}}};
    }
    void helperReady()
    {
        helper().installed = true;
        module->refreshHelper(true);
        ASSERT_EQ(helper().nextName(), QStringLiteral("status"));
        helper().answer(FakeClosedLidHelperClient::reply(true, false));
        ASSERT_EQ(module->helper(), HelperState::ready);
    }
    // Runs queued hand-overs to the main thread (scan results).
    static void drain() { QCoreApplication::processEvents(); }

    QStringList logEvents() const
    {
        QStringList out;
        for (const KeepAwakeLogEntry &e : module->log().entries)
            out.append(e.event + QStringLiteral(" ") + e.reason);
        return out;
    }

    FakeClosedLidHelperClient &helper() { return platform.fakeHelper(); }
    FakePowerAssertions &assertions() { return platform.fakeAssertions(); }

    const QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    MemoryUserDefaults defaults;
    std::unique_ptr<SettingsStore> settings;
    FakePlatform platform;
    FakeNotchAccess notch;
    FakeNotchScheduler scheduler;
    RecordingEventServices events;
    FakeAlertHistory alertHistory;
    std::unique_ptr<ModuleContext> context;
    QTemporaryDir data;
    QSet<qint32> alive;
    HelperInstallPrep prep;
    QList<AdminRunner::Command> adminCommands;
    std::function<void(const AdminRunner::Answer &)> adminDone;
    std::unique_ptr<KeepAwakeModule> module;
};

} // namespace quendle
