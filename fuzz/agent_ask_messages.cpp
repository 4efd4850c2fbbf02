// Decodes arbitrary bytes as an approval request and as a reply; whatever
// decodes must encode and decode back to itself.
#include "WembrelCore/agents/AgentAsk.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto request = AgentAskRequest::decode(bytes)) {
        const QByteArray line = request->encoded();
        if (line.contains('\n') || AgentAskRequest::decode(line) != request)
            std::abort();
    }
    if (const auto reply = AgentAskReply::decode(bytes)) {
        if (AgentAskReply::decode(reply->encoded()) != reply)
            std::abort();
    }
    return 0;
}
