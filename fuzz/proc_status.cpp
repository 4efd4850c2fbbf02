// /proc/self/status, read by the memory watch.
#include "FuzzSupport.h"

#include "WembrelCore/app/MemoryWatch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    quendle::MemoryWatch::parseStatus(quendle::fuzz::bytes(data, size));
    return 0;
}
