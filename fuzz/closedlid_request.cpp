// Decodes arbitrary bytes as one request line to the closed-lid daemon; a
// decoded request must encode and decode back to itself.
#include "ClosedLidKit/ClosedLidHelperProtocol.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle::ClosedLidHelperProtocol;
    const auto request = decodeRequest(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (request && decodeRequest(encodeRequest(*request)) != request)
        std::abort();
    return 0;
}
