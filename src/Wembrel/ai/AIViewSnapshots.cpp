#include "Wembrel/ai/RestartCard.h"
#include "Wembrel/ai/UsageView.h"

namespace quendle {

void registerAIViewSnapshots()
{
    registerAIUsageViewSnapshots();
    registerAIRestartCardSnapshots();
}

} // namespace quendle
