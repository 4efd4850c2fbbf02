// The system tables under /proc: stat, meminfo, net/dev, pressure.
#include "FuzzSupport.h"

#include "WembrelCore/network/NetToday.h"
#include "WembrelCore/vitals/SystemLoad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const QByteArray text = fuzz::bytes(data, size);
    ProcText::cpuTicks(text);
    ProcText::memory(text);
    ProcText::netDev(text);
    ProcText::pressureLevel(text);
    NetToday::bootTimeFromProcStat(text);
    return 0;
}
