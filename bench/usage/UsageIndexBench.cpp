// usage-index-bench HOME: indexes HOME's Claude Code and Codex transcripts into a
// fresh temporary index, cold and then once more with nothing changed, and
// prints one JSON line with both times, the counts and the daily totals
// (local dates of this process: TZ=UTC gives UTC days).

#include "WembrelCore/agents/UsageIndexer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QTemporaryDir>
#include <QTimeZone>

#include <cstdio>
#include <sys/resource.h>

using namespace quendle;

namespace {

struct DayTotals {
    qint64 input = 0;
    qint64 output = 0;
    qint64 cacheWrite = 0;
    qint64 cacheRead = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: usage-index-bench HOME\n");
        return 2;
    }
    const QString home = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // The home's own roots: the variables of the shell running the benchmark do not apply.
    const auto [claudeRoot, codexRoot] =
        UsageIndexer::defaultRoots(home, [](const QString &) -> std::optional<QString> { return std::nullopt; });
    QTemporaryDir store;
    if (!store.isValid()) {
        std::fprintf(stderr, "usage-index-bench: no temporary folder\n");
        return 1;
    }
    const QString storeURL = store.path() + QStringLiteral("/ai-index.json");

    // USAGE_INDEX_WORKERS=N fixes the readers of a pass (1: the caller's thread only).
    const int workers = qEnvironmentVariableIntValue("USAGE_INDEX_WORKERS");

    QElapsedTimer timer;
    timer.start();
    UsageIndexer indexer(claudeRoot, codexRoot, storeURL);
    indexer.setWorkers(workers);
    indexer.indexAll();
    QString error;
    if (!indexer.save(&error))
        std::fprintf(stderr, "usage-index-bench: save failed: %s\n", qPrintable(error));
    const double coldMs = double(timer.nsecsElapsed()) / 1e6;

    timer.restart();
    indexer.indexAll();
    const double unchangedScanMs = double(timer.nsecsElapsed()) / 1e6;
    if (!indexer.save(&error))
        std::fprintf(stderr, "usage-index-bench: save failed: %s\n", qPrintable(error));
    const double unchangedMs = double(timer.nsecsElapsed()) / 1e6;

    const QTimeZone zone = QTimeZone::systemTimeZone();
    QMap<QDate, DayTotals> days;
    const qint64 records = indexer.withAggregator([&](const UsageAggregator &agg) {
        agg.forEachRecord([&](const UsageRecord &r) {
            DayTotals &d = days[r.timestamp.toTimeZone(zone).date()];
            d.input += r.usage.input;
            d.output += r.usage.output;
            d.cacheWrite += r.usage.cacheWrite5m + r.usage.cacheWrite1h;
            d.cacheRead += r.usage.cacheRead;
            return true;
        });
        return agg.count();
    });

    QByteArray line = QByteArrayLiteral("{\"cold_ms\":") + QByteArray::number(coldMs, 'f', 1)
        + ",\"unchanged_ms\":" + QByteArray::number(unchangedMs, 'f', 1)
        + ",\"files\":" + QByteArray::number(indexer.stats().files) + ",\"records\":" + QByteArray::number(records)
        + ",\"days\":[";
    bool first = true;
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        if (!first)
            line += ',';
        first = false;
        line += "{\"date\":\"" + it.key().toString(Qt::ISODate).toLatin1() + "\",\"input\":"
            + QByteArray::number(it->input) + ",\"output\":" + QByteArray::number(it->output)
            + ",\"cacheWrite\":" + QByteArray::number(it->cacheWrite)
            + ",\"cacheRead\":" + QByteArray::number(it->cacheRead) + '}';
    }
    line += "]}\n";
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);

    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr,
                 "usage-index-bench: %lld parsed lines, %lld skipped; unchanged scan %.1f ms, its save %.1f ms; "
                 "cpu %.2f s; peak RSS %ld MiB\n",
                 qint64(indexer.stats().parsedLines), qint64(indexer.stats().skippedLines), unchangedScanMs,
                 unchangedMs - unchangedScanMs,
                 double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6,
                 usage.ru_maxrss / 1024);
    return 0;
}
