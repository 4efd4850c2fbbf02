// Builds approval card content from an arbitrary tool input: the card text must
// stay bounded whatever the agent sends, and the card must fit its measures.
#include "WembrelCore/agents/AgentAsk.h"
#include "WembrelCore/agents/AgentAskMetrics.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    if (size == 0)
        return 0;
    const AgentAskKind kind = AgentAskKind(data[0] % 3);
    static const char *const tools[] = {"Bash", "Edit", "MultiEdit", "Write", "NotebookEdit", "apply_patch",
                                        "WebFetch", "mcp__x__y", "AskUserQuestion", "ExitPlanMode"};
    const QString tool = QString::fromLatin1(tools[(data[0] / 3) % 10]);
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    AgentAskRequest request(kind, QStringLiteral("s"), QStringLiteral("p"), QStringLiteral("/w"), std::nullopt,
                            std::nullopt, std::nullopt, tool, input, input);
    const AgentAskContent content = AgentAskContent::make(request);
    if (const auto *edit = std::get_if<AgentAskContent::Edit>(&content.body); edit && edit->lines.size() > 8)
        std::abort();
    if (const auto *plan = std::get_if<AgentAskContent::Plan>(&content.body);
        plan && (plan->text.size() > 1500 || plan->outline.steps.size() > 12 || plan->outline.files.size() > 8))
        std::abort();
    if (const auto *q = std::get_if<AgentAskContent::Questions>(&content.body); q && q->list.size() > 4)
        std::abort();
    const AgentAskMetrics::Layout layout = AgentAskMetrics::layout(content, 0, 500);
    if (layout.total < 44 || layout.body < 0)
        std::abort();
    return 0;
}
