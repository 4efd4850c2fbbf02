// Replies of the chat bot API arrive over the network.
#include "FuzzSupport.h"

#include "WembrelCore/phone/TelegramSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const QByteArray body = fuzz::bytes(data, size);
    TelegramSetup::botUsername(body);
    TelegramSetup::startChat(body, QStringLiteral("n0nce"));
    TelegramSetup::lastUpdateID(body);
    TelegramSetup::apiError(body);
    return 0;
}
