// Report texts leave the machine: redaction must never crash and must be
// idempotent (redacting a redacted text changes nothing).
#include "FuzzSupport.h"

#include "WembrelCore/reports/Redact.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    const QString once = Redact::text(text);
    fuzz::require(Redact::text(once) == once);
    Redact::looksLikeEmail(text);
    return 0;
}
