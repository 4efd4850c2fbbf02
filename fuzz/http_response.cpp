// A whole reply of the container engine, read by the Unix-socket client.
#include "FuzzSupport.h"

#include "WembrelCore/runtime/UnixHTTPClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = quendle::fuzz::bytes(data, size);
    const bool complete = quendle::HTTPResponse::isComplete(bytes);
    const auto parsed = quendle::HTTPResponse::parse(bytes);
    if (const auto *response = std::get_if<quendle::HTTPResponse>(&parsed))
        quendle::fuzz::require(response->status >= 100 && response->status <= 599);
    // A complete reply always parses.
    if (complete)
        quendle::fuzz::require(std::holds_alternative<quendle::HTTPResponse>(parsed));
    return 0;
}
