#include "Wembrel/ai/AIPanel.h"
#include "Wembrel/ai/HistoryView.h"
#include "Wembrel/ai/SessionList.h"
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
    registerAISessionListSnapshots();
    registerAIPanelSnapshots();
}

} // namespace quendle
