// The usage index files: the snapshot ("ai-index.json") and the records file's lines.
#include "FuzzSupport.h"

#include "WembrelCore/agents/UsageAggregator.h"
#include "WembrelCore/agents/UsageIndexer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const QByteArray input = fuzz::bytes(data, size);

    if (const auto snapshot = UsageIndexer::Snapshot::decode(input)) {
        const auto again = UsageIndexer::Snapshot::decode(snapshot->encode());
        fuzz::require(again && again->tails == snapshot->tails && again->codex == snapshot->codex);
    }

    UsageAggregator aggregator;
    for (const QByteArray &line : input.split('\n')) {
        const auto record = UsageRecordLine::decode(line);
        if (!record)
            continue;
        QByteArray encoded;
        UsageRecordLine::append(encoded, *record);
        fuzz::require(UsageRecordLine::decode(encoded) == record);
        aggregator.add(*record);
    }
    // Every entry is listed once in the bucket of its slot.
    qsizetype listed = 0;
    for (const auto &bucket : std::as_const(aggregator.buckets))
        listed += bucket.ids.size();
    fuzz::require(listed == aggregator.count());
    return 0;
}
