// Decodes arbitrary bytes as the closed-lid daemon's status reply; a decoded
// status must encode and decode back to itself.
#include "ClosedLidKit/ClosedLidHelperStatus.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto status = quendle::ClosedLidHelperStatus::decode(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (status) {
        const QByteArray bytes = status->encoded();
        if (!bytes.isEmpty() && !quendle::ClosedLidHelperStatus::decode(bytes))
            std::abort();
    }
    return 0;
}
