// /proc/net/tcp and tcp6, read by the listener scanner.
#include "FuzzSupport.h"

#include "WembrelCore/runtime/ListenerScanner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray table = quendle::fuzz::bytes(data, size);
    for (const auto family : { quendle::IPFamily::ipv4, quendle::IPFamily::ipv6 }) {
        for (const auto &entry : quendle::ListenerScanner::parseTable(table, family)) {
            quendle::fuzz::require(entry.port >= 1 && entry.port <= 65535 && entry.inode != 0);
            quendle::fuzz::require(entry.family == family);
        }
    }
    return 0;
}
