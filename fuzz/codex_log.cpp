// A Codex session log, line by line through one parser state, the step extractor and the title reader.
#include "WembrelCore/agents/AgentStepExtractor.h"
#include "WembrelCore/agents/CodexParser.h"
#include "WembrelCore/agents/GitBranchSniffer.h"
#include "WembrelCore/agents/SessionTitle.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    CodexParser::State state;
    QList<QByteArray> lines;
    for (const QByteArray &line : bytes.split('\n')) {
        if (line.isEmpty())
            continue;
        lines.append(line);
        (void)CodexParser::parse(QByteArrayView(line), state);
        (void)AgentStepExtractor::codex(line);
        (void)GitBranchSniffer::branch(line, AgentKind::codex);
    }
    (void)state.rateLimits(AIProviderID::codex);
    (void)CodexParser::State::fromJson(state.toJson());
    (void)SessionTitle::codex(lines);
    return 0;
}
