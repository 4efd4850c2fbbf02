#include "settings/FileUserDefaults.h"
#include "settings/MemoryUserDefaults.h"
#include "settings/SettingsStore.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace quendle;

namespace {
const SettingKey<double> kSpeed{"appearance.animationSpeed", 1.0};
const SettingKey<QStringList> kDock{"notch.dockOrder", {"home", "dev", "stash", "focus", "system"}};
} // namespace

static void SettingsCachedRead(benchmark::State &state)
{
    MemoryUserDefaults defaults;
    SettingsStore store(defaults);
    store.setValue(kSpeed, 1.25);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.value(kSpeed));
}
BENCHMARK(SettingsCachedRead);

static void SettingsCachedReadList(benchmark::State &state)
{
    MemoryUserDefaults defaults;
    SettingsStore store(defaults);
    store.value(kDock);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.value(kDock));
}
BENCHMARK(SettingsCachedReadList);

static void SettingsUnchangedWrite(benchmark::State &state)
{
    MemoryUserDefaults defaults;
    SettingsStore store(defaults);
    store.setValue(kSpeed, 1.25);
    for (auto _ : state)
        store.setValue(kSpeed, 1.25);
    if (store.revision() != 1)
        state.SkipWithError("an unchanged write notified");
}
BENCHMARK(SettingsUnchangedWrite);

// The persistent backend: an unchanged write must neither notify nor touch the disk.
static void SettingsUnchangedWriteFile(benchmark::State &state)
{
    QTemporaryDir dir;
    FileUserDefaults defaults(dir.path(), "com.quendle.bench");
    SettingsStore store(defaults);
    store.setValue(kSpeed, 1.25);
    defaults.flush();
    for (auto _ : state)
        store.setValue(kSpeed, 1.25);
    if (defaults.hasPendingChanges() || defaults.saveCount() != 1)
        state.SkipWithError("an unchanged write reached the file");
}
BENCHMARK(SettingsUnchangedWriteFile);
