#pragma once

#include "WembrelCore/keepawake/GuardrailPolicy.h"
#include "WembrelCore/keepawake/KeepAwakeInputs.h"
#include "WembrelCore/keepawake/KeepAwakeRules.h"

#include <functional>

namespace quendle {

// Turns the automatic rules and a snapshot of the world into a rule state,
// and words it. Pure: time comes in as an argument.
namespace KeepAwakeRuleEngine {

using AppName = std::function<QString(const QString &bundleID)>;

// The rules card: short state word, one line on why, count of rules on.
struct Card {
    QString value;
    QString reason;
    QString summary;
    friend bool operator==(const Card &, const Card &) = default;
};

KeepAwakeRuleState evaluate(bool enabled, const KeepAwakeRules &rules, const KeepAwakeRuleInputs &inputs);
Card card(const KeepAwakeRuleState &state, const KeepAwakeRules &rules, const AppName &appName, const QDateTime &now);

// The shown workload stays while it runs; otherwise the first one, the grace
// period, or idle.
KeepAwakeAgents agentsFrom(const QList<Workload> &workloads, const std::optional<QDateTime> &graceUntil,
                           const KeepAwakeAgents &previous);
// Critical heat pauses the rules, and so does a battery below the floor while
// not charging; being off the adapter alone never does.
std::optional<KeepAwakeGuard> guard(ThermalLevel thermal, std::optional<int> batteryPercent, bool charging, bool onAC,
                                    const GuardrailPolicy &policy);

QString reasonText(const KeepAwakeReason &reason, const AppName &appName, const QDateTime &now);
// The reason written in the log when the rules begin holding.
QString logKey(const KeepAwakeReason &reason);
std::optional<QString> earLabel(const KeepAwakeReason &reason);

} // namespace KeepAwakeRuleEngine

} // namespace quendle
