#include "WembrelCore/keepawake/StepAwaySheetPlan.h"

#include <algorithm>

namespace quendle {

StepAwaySheetPlan::Plan StepAwaySheetPlan::make(const Inputs &in)
{
    Plan plan;
    plan.asks = StepAway::asksAboutPhone(in.phoneAsked, in.phoneOn);
    plan.height = StepAwayMetrics::sheet(plan.asks);
    plan.pageHeight = plan.height - 24;
    plan.caption = StepAway::caption(in.who, int(std::max<qint64>(in.batteryFloor, 5)));

    plan.lid = StepAway::lidRow(in.helper);
    plan.lidControl = plan.lid.allowed ? LidControl::check : plan.lid.button ? LidControl::button : LidControl::none;
    plan.lidButtonEnabled = plan.lidControl == LidControl::button && in.helper != HelperState::installing;

    plan.phoneRowShown = !plan.asks;
    plan.phoneOn = in.phoneOn;
    const StepAway::PhoneRow row = StepAway::phoneRow(in.phoneOn, in.phoneStatus, in.who);
    plan.phoneLine = in.testResult.value_or(row.sub);
    plan.sendTestShown = row.sendTest && !in.testResult;
    plan.sendTestTitle = in.sending ? sending : sendTest;
    plan.sendTestEnabled = !in.sending;
    plan.link = row.link;

    plan.silenceOn = in.silence;
    plan.footer = StepAway::footer(in.shortcut);
    return plan;
}

QString StepAwaySheetPlan::testOutcome(const std::optional<QString> &failure)
{
    return failure && !failure->isEmpty() ? *failure : testSent;
}

QList<StepAwaySheetPlan::FocusStop> StepAwaySheetPlan::focusStops(const Plan &plan)
{
    QList<FocusStop> stops;
    if (plan.asks) {
        stops.append({ QStringLiteral("stepAway.askNo"), { 0, 0, 2, 1 }, false, 12, notNow });
        stops.append(
            { QStringLiteral("stepAway.askYes"), { 1, 0, 2, 1 }, false, 12, QStringLiteral("Turn on iPhone alerts") });
    }
    if (plan.lidControl == LidControl::button)
        stops.append(
            { QStringLiteral("stepAway.allowLid"), { 0, 1, 2, 1 }, false, 12, plan.lid.button.value_or(QString()) });
    if (plan.phoneRowShown)
        stops.append({ QStringLiteral("stepAway.phone"), { 0, 2, 2, 1 }, true, 0, StepAway::phoneTitle });
    stops.append({ QStringLiteral("stepAway.silence"), { 0, 3, 2, 1 }, true, 0, StepAway::silenceTitle });
    stops.append({ QStringLiteral("stepAway.cancel"), { 0, 4, 2, 1 }, false, 14, cancel });
    stops.append({ QStringLiteral("stepAway.lock"), { 1, 4, 2, 1 }, false, 14, StepAway::primaryTitle });
    return stops;
}

} // namespace quendle
