// The Codex parser state and tail positions as the usage index stores them.
#include "WembrelCore/agents/CodexParser.h"
#include "WembrelCore/agents/JSONLTailer.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!doc.isObject())
        return 0;
    if (const auto state = CodexParser::State::fromJson(doc.object()))
        (void)state->rateLimits(AIProviderID::codex);
    (void)TailState::fromJson(doc.object());
    return 0;
}
