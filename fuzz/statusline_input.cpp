// Claude Code's status-line input, the status records and the login file, through every reader.
#include "FuzzSupport.h"

#include "WembrelCore/agents/ClaudeAccounts.h"
#include "WembrelCore/agents/ClaudeStatusline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const QByteArray input = fuzz::bytes(data, size);
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1772445600, Qt::UTC);
    if (const auto record = ClaudeStatusline::normalize(input, now)) {
        // What the tool writes must read back, and stay within what readers accept.
        const auto reading = ClaudeStatusline::parse(*record);
        fuzz::require(reading.has_value() || record->size() > ClaudeStatusline::maxStatus);
        const QByteArray carried = ClaudeStatusline::carryOver(*record, input, now);
        (void)ClaudeStatusline::isUnchanged(carried, input, now);
        (void)ClaudeAccounts::resolve(*record, ClaudeAccounts::identity(input), {{QStringLiteral("x1"), input}}, now);
        if (reading)
            (void)ClaudeStatusline::compactLine(*reading);
    }
    if (const auto reading = ClaudeStatusline::parse(input))
        (void)ClaudeStatusline::compactLine(*reading);
    (void)ClaudeAccounts::storedLabel(input);
    (void)ClaudeAccounts::stamp(input, QStringLiteral("label"));
    (void)ClaudeAccounts::usages({{QStringLiteral("claude.json"), input}, {QStringLiteral("claude.a.json"), input}}, now);
    return 0;
}
