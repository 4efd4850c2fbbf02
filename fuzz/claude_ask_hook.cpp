// Reads arbitrary bytes as a permission hook's input, then answers it every
// way; the request must be a valid line and the decisions well-formed JSON.
#include "WembrelCore/agents/ClaudeAskHook.h"
#include "WembrelCore/agents/ClaudeTranscriptWatch.h"

#include <QJsonDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto parsed = ClaudeAskHook::parse(bytes, {{QStringLiteral("PWD"), QStringLiteral("/tmp")}}, std::nullopt);
    // The same bytes as a transcript tail must never crash the watch.
    ClaudeTranscriptWatch::answered(bytes, 0, 0, QStringLiteral("Bash"), {});
    if (!parsed)
        return 0;
    if (AgentAskRequest::decode(parsed->request.encoded()) != parsed->request)
        std::abort();
    using A = AgentAskReply::Action;
    for (const AgentAskReply &reply :
         {AgentAskReply(A::allow, std::nullopt, std::nullopt, true), AgentAskReply(A::deny),
          AgentAskReply(A::answer, std::nullopt, QMap<QString, QString>{{QStringLiteral("q"), QStringLiteral("a")}})}) {
        if (const auto out = ClaudeAskHook::output(reply, *parsed)) {
            if (!QJsonDocument::fromJson(*out).isObject())
                std::abort();
        }
    }
    return 0;
}
