#include "WembrelCore/settings/FileUserDefaults.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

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

// Importing an export of about 2 MiB (the largest file accepted): parse, check every entry, write.
static void SettingsImport2MiB(benchmark::State &state)
{
    MemoryUserDefaults source;
    SettingsStore exporter(source);
    // Many checked entries (alert switches of known kinds) plus large lists to reach the size.
    for (const char *kind : {"ai.finished", "ai.stuck", "git.ciFail", "timers.done", "vitals.hot"}) {
        for (const char *facet : {"enabled", "ears", "notify", "sound", "phone"})
            source.setData(QString("wembrel.alert.%1.%2").arg(kind, facet), "true");
    }
    QStringList hidden;
    for (int i = 0; i < 500; ++i)
        hidden.append(QString("session-%1").arg(i, 60, 10, QChar('0')));
    exporter.setValue(SettingKey<QStringList>{"ai.history.hidden", {}}, hidden);
    int filler = 0;
    while (exporter.exportJSON().size() < 2'000'000)
        source.setData(QString("wembrel.unknown.filler%1").arg(filler++), QByteArray(6000, 'x'));
    const QByteArray file = exporter.exportJSON();

    for (auto _ : state) {
        state.PauseTiming();
        MemoryUserDefaults target;
        SettingsStore store(target);
        state.ResumeTiming();
        const auto imported = store.importJSON(file);
        if (!imported)
            state.SkipWithError("import refused");
        benchmark::DoNotOptimize(imported.value);
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(SettingsImport2MiB)->Unit(benchmark::kMillisecond);
