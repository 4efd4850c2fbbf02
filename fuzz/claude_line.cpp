// One Claude Code transcript line through every reader that takes it.
#include "WembrelCore/agents/AgentStepExtractor.h"
#include "WembrelCore/agents/ClaudeCodeParser.h"
#include "WembrelCore/agents/GitBranchSniffer.h"
#include "WembrelCore/agents/SessionTitle.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const QByteArrayView line(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)ClaudeCodeParser::parse(line, QStringLiteral("p"));
    (void)AgentStepExtractor::claude(line);
    (void)GitBranchSniffer::branch(line, AgentKind::claudeCode);
    const QList<QByteArray> lines{line.toByteArray()};
    (void)SessionTitle::claude(lines, lines);
    (void)SessionTitle::start(lines);
    return 0;
}
