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

QString SleepGuard::restoredNote(const QDateTime &at, const KeepAwakeRecap::ClockText &clock)
{
    return QStringLiteral("Turned sleep back on at ") + (clock ? clock(at) : at.toString(QStringLiteral("HH:mm")))
        + QStringLiteral(" — something outside Quendle had turned it off.");
}

QString SleepGuard::sleptNote(const QDateTime &closedAt, const QStringList &apps, bool restored,
                              const KeepAwakeRecap::ClockText &clock)
{
    QString reason;
    if (apps.size() == 1)
        reason = QStringLiteral("overrode ") + apps[0];
    else if (apps.size() == 2)
        reason = QStringLiteral("overrode ") + apps[0] + QStringLiteral(" and ") + apps[1];
    else if (apps.size() > 2)
        reason = QStringLiteral("overrode ") + apps[0] + QStringLiteral(", ") + apps[1] + QStringLiteral(" and ")
            + QString::number(apps.size() - 2) + QStringLiteral(" more");
    else if (restored)
        reason = QStringLiteral("sleep had been turned off outside Quendle");
    else
        reason = QStringLiteral("something kept it awake");
    return QStringLiteral("Slept ") + QString::number(qint64(lidDelay)) + QStringLiteral(" s after you closed the lid at ")
        + (clock ? clock(closedAt) : closedAt.toString(QStringLiteral("HH:mm"))) + QStringLiteral(" — ") + reason
        + u'.';
}

} // namespace quendle
