// The account usage endpoint's reply and the stored credential item.
#include "FuzzSupport.h"

#include "WembrelCore/agents/ClaudeOAuth.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const QByteArray input = fuzz::bytes(data, size);
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1772445600, Qt::UTC);
    if (const auto usage = ClaudeOAuth::parse(input, now)) {
        for (const UsageWindow &w : usage->windows)
            fuzz::require(std::isfinite(w.usedPercent) && w.usedPercent >= 0 && w.usedPercent <= 100);
    }
    if (const auto credential = ClaudeOAuth::credential(input))
        fuzz::require(!credential->token.isEmpty() && credential->token.size() <= 4096);
    (void)ClaudeOAuth::keychainRead(0, QString::fromUtf8(input), QString(), false);
    return 0;
}
