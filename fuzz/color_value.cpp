// A copied text read as a colour value: any colour it gives is in range.
#include "FuzzSupport.h"
#include "WembrelCore/clipboard/ColorParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const auto colour = ColorParser::parse(QString::fromUtf8(fuzz::bytes(data, size)));
    if (colour) {
        for (double c : { colour->r, colour->g, colour->b, colour->a })
            fuzz::require(c >= 0 && c <= 1);
    }
    return 0;
}
