// Decodes arbitrary bytes as keepawake-log.json; a decoded log must survive
// appending, its summaries and a round trip through its own encoding.
#include "WembrelCore/keepawake/KeepAwakeLog.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    auto log = KeepAwakeLog::decode(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!log)
        return 0;
    if (!KeepAwakeLog::decode(log->encode()))
        std::abort();
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    log->weeklySummary(now);
    log->stayToResume(8, now);
    log->append({now, QStringLiteral("woke"), QString(), std::nullopt}, now);
    return 0;
}
