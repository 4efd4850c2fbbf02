#pragma once

#include "FakeFeatureServices.h"
#include "FakeNotchAccess.h"
#include "FakeNotchScheduler.h"
#include "FakePlatform.h"

#include "Wembrel/app/ModuleContext.h"
#include "WembrelCore/keepawake/WorkloadProcessSource.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

namespace quendle {

// What a feature module runs against in tests: settings in memory, every
// platform facility faked, a notch that records and a clock moved by hand.
// Fakes of other features' services are at hand; a test offers the ones it
// needs through the context (none is offered at first).
struct ModuleTestBed {
    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    FakePlatform platform;
    FakeNotchAccess notch;
    FakeNotchScheduler scheduler;
    FakeAlertHistory alertHistory;
    FakeStepAway stepAway;
    FakeEventOutlets outlets;
    ModuleContext context { settings, platform, &notch };
};

// A process table with nothing in it: scans find no workloads or agents.
struct EmptyProcessTable : WorkloadProcessSource {
    qint32 ownPid() override { return 1; }
    uint currentUid() override { return 1000; }
    QList<qint32> pids() override { return {}; }
    std::optional<QString> name(qint32) override { return std::nullopt; }
    std::optional<uint> effectiveUid(qint32) override { return std::nullopt; }
    std::optional<quint64> startMicros(qint32) override { return std::nullopt; }
    std::optional<QString> executablePath(qint32) override { return std::nullopt; }
    std::optional<QStringList> arguments(qint32) override { return std::nullopt; }
    std::optional<QString> workingFolder(qint32) override { return std::nullopt; }
    std::optional<double> cpuTime(qint32) override { return std::nullopt; }
};

} // namespace quendle
