// A streamed reply of the container engine, fed in pieces.
#include "FuzzSupport.h"

#include "WembrelCore/runtime/UnixHTTPClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = quendle::fuzz::bytes(data, size);
    quendle::HTTPStreamDecoder whole;
    const auto all = whole.feed(bytes);

    // Fed in pieces of a size taken from the first byte, a decoder that never fails
    // gives the same body as one fed all at once.
    const qsizetype step = size > 0 ? qsizetype(data[0] % 7) + 1 : 1;
    quendle::HTTPStreamDecoder pieces;
    QByteArray body;
    bool failed = false;
    for (qsizetype at = 0; at < bytes.size() && !failed; at += step) {
        const auto out = pieces.feed(bytes.mid(at, step));
        failed = std::holds_alternative<quendle::HTTPError>(out);
        if (!failed)
            for (const QByteArray &piece : std::get<QList<QByteArray>>(out))
                body += piece;
    }
    if (!failed && std::holds_alternative<QList<QByteArray>>(all)) {
        QByteArray wholeBody;
        for (const QByteArray &piece : std::get<QList<QByteArray>>(all))
            wholeBody += piece;
        quendle::fuzz::require(wholeBody == body);
    }
    return 0;
}
