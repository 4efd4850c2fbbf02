#include "WembrelCore/reports/Diagnostics.h"
#include "WembrelCore/reports/Redact.h"
#include "WembrelCore/reports/ReportPayload.h"

#include <benchmark/benchmark.h>

using namespace quendle;

// The size fit on diagnostics far over the body limit, made of multi-byte text.
static void BM_ReportPayloadFitsWideDiagnostics(benchmark::State &state)
{
    const QString diagnostics = QStringLiteral("réseau \u20AC ok\n").repeated(int(state.range(0)));
    for (auto _ : state) {
        ReportPayload payload("mh", ReportKind::bug, "message", "", "1.0", QString("Debian 12"), std::nullopt,
                              diagnostics);
        benchmark::DoNotOptimize(payload.diagnostics);
    }
}
BENCHMARK(BM_ReportPayloadFitsWideDiagnostics)->Arg(2000)->Arg(20000);

// Redaction of a full diagnostics text with a crash report attached.
static void BM_DiagnosticsText(benchmark::State &state)
{
    QStringList log;
    for (int i = 0; i < 200; ++i)
        log << QStringLiteral("error: /home/ada/project/file%1.cpp failed for ada@example.com").arg(i);
    CrashReport crash;
    crash.fileName = "quendle-1.ips";
    crash.text = QStringLiteral("{\"path\":\"/home/ada/.local/bin/quendle\",\"frames\":[1,2,3]}\n").repeated(5000);
    const Diagnostics diagnostics("Quendle", "dev", "Debian 12", "PC", {"git", "gh"}, log, crash);
    for (auto _ : state)
        benchmark::DoNotOptimize(diagnostics.text());
}
BENCHMARK(BM_DiagnosticsText);

// Many user names learnt from home paths in one text: one scan, whatever their number.
static void BM_RedactManyNames(benchmark::State &state)
{
    QString text;
    for (int i = 0; i < int(state.range(0)); ++i)
        text += QStringLiteral("/home/user%1/x /srv/user%1/y\n").arg(i);
    for (auto _ : state)
        benchmark::DoNotOptimize(Redact::text(text, {}));
}
BENCHMARK(BM_RedactManyNames)->Arg(1000)->Arg(8000);
