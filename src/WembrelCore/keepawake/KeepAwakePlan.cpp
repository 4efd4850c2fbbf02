#include "WembrelCore/keepawake/KeepAwakePlan.h"

namespace quendle {

KeepAwakeDecision KeepAwakePlan::decide(const KeepAwakeInputs &in)
{
    const bool ruleAwake = std::holds_alternative<KeepAwakeRuleState::Awake>(in.rule.value);
    const bool held = in.manual || ruleAwake || in.stay || in.away;

    KeepAwakeDecision d;
    if (!held)
        d.assertion = AssertionKind::none;
    else if (in.manual || in.stay)
        d.assertion = in.allowDisplaySleep ? AssertionKind::system : AssertionKind::display;
    else
        d.assertion = AssertionKind::system; // rules and Step away never keep the display on

    const bool wantsLid = in.stay || (in.choice == LidChoice::sleepWhenDone && ruleAwake);
    d.lidLease = wantsLid && in.helper == HelperState::ready && !in.lidGuard;
    d.helperCard = HelperStates::mustReplace(in.helper)
        || (HelperStates::needsApproval(in.helper) && in.choice != LidChoice::sleepNormally);
    return d;
}

bool SleepGuard::applies(bool enabled, LidChoice choice, bool holdsLid, bool away)
{
    return enabled && choice != LidChoice::stayAwake && !holdsLid && !away;
}

} // namespace quendle
