#include "Wembrel/ai/HistoryView.h"
#include "Wembrel/ai/RestartCard.h"
#include "Wembrel/ai/SessionDetailView.h"
#include "Wembrel/ai/UsageView.h"

namespace quendle {

void registerAIViewSnapshots()
{
    registerAIUsageViewSnapshots();
    registerAIRestartCardSnapshots();
    registerAIHistorySnapshots();
    registerAISessionDetailSnapshots();
}

} // namespace quendle
