#include "WembrelCore/keepawake/AwayReturnCardPlan.h"

#include "WembrelCore/timers/ClockFormat.h"

#include <algorithm>

namespace quendle {

double AwayReturnCardPlan::budget(double adaptiveLimit, double notchHeight)
{
    return std::max(0.0, adaptiveLimit - (notchHeight + 32));
}

AwayReturnCardPlan::Plan AwayReturnCardPlan::make(const AwayTimeline &timeline, double budget,
                                                  const QTimeZone &zone, bool uses24Hour)
{
    Plan plan;
    plan.caption = timeline.caption();
    for (const AwayTimeline::Entry &entry : timeline.entries)
        plan.rows.append({entry.id, AwayTimeline::symbol(entry.glyph), entry.title, entry.sub,
                          ClockFormat::time(entry.time, zone, uses24Hour), entry.sent, entry.id != 0});
    plan.layout = StepAwayMetrics::returnDetail(int(plan.rows.size()), budget);
    plan.pageHeight = std::max(0.0, plan.layout.height - pagePadding);
    return plan;
}

} // namespace quendle
