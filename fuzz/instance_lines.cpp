// Lines from other launches on the instance socket. The first byte of each
// step says how many bytes arrive at once, as a peer could split them.
#include "FuzzSupport.h"

#include "WembrelCore/app/InstanceLineReader.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    InstanceLineReader reader;
    size_t at = 0;
    while (at < size) {
        const size_t chunk = std::min<size_t>(size - at - 1, size_t(data[at]) * 97);
        const auto lines = reader.feed(fuzz::bytes(data + at + 1, chunk));
        // Once refused, nothing more is read.
        if (reader.refused())
            fuzz::require(reader.feed("reopen\nopen quendle://x\n").urls.isEmpty());
        for (const QUrl &url : lines.urls)
            fuzz::require(url.isValid());
        at += chunk + 1;
    }
    return 0;
}
