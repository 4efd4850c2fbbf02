// The stored session timeline ("agent-sessions.json"); what reads back must encode and read back alike.
#include "WembrelCore/agents/AgentTimeline.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const auto loaded = AgentTimeline::load(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!loaded.timeline)
        return 0;
    AgentTimeline timeline = *loaded.timeline;
    const auto again = AgentTimeline::load(timeline.encode());
    if (!again.timeline || again.timeline->sessions.size() != timeline.sessions.size())
        std::abort();
    timeline.prune(QDateTime::fromSecsSinceEpoch(1772000000, Qt::UTC));
    (void)timeline.byProject();
    return 0;
}
