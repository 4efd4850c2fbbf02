// Crash logs are written by the system and read back into reports.
#include "FuzzSupport.h"

#include "WembrelCore/reports/CrashLog.h"

#include <QDateTime>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    static const QDateTime date = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    CrashLog::parse(QString::fromUtf8(fuzz::bytes(data, size)), QStringLiteral("Quendle-2026-01-01-120000.ips"), date,
                    QStringLiteral("com.quendle.app"));
    return 0;
}
