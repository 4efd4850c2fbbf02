#include "WembrelCore/keepawake/KeepAwakeRuleEngine.h"

#include "WembrelCore/foundation/PlatformWords.h"
using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

template <class... Ts>
struct RuleEngineVisitor : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
RuleEngineVisitor(Ts...) -> RuleEngineVisitor<Ts...>;

KeepAwakeRuleState ruleAwakeFor(KeepAwakeReason reason) { return {KeepAwakeRuleState::Awake{std::move(reason)}}; }

} // namespace

KeepAwakeRuleState KeepAwakeRuleEngine::evaluate(bool enabled, const KeepAwakeRules &rules,
                                                 const KeepAwakeRuleInputs &in)
{
    using R = KeepAwakeReason;
    if (!enabled)
        return {KeepAwakeRuleState::Off{}};
    if (!rules.anyOn())
        return {KeepAwakeRuleState::Waiting{}};
    if (in.guardStop)
        return {KeepAwakeRuleState::Paused{*in.guardStop}};
    if (rules.agents) {
        if (const auto *w = std::get_if<KeepAwakeAgents::Working>(&in.agents.value))
            return ruleAwakeFor({R::Workload{w->kind, w->label}});
    }
    if (rules.apps) {
        for (const QString &id : rules.appBundleIDs) {
            if (in.runningApps.contains(id))
                return ruleAwakeFor({R::App{id}});
        }
    }
    if (rules.display && in.externalDisplay)
        return ruleAwakeFor({R::ExternalDisplay{}});
    if (rules.power && in.onPower)
        return ruleAwakeFor({R::Power{}});
    if (rules.agents) {
        if (const auto *w = std::get_if<KeepAwakeAgents::Winding>(&in.agents.value))
            return ruleAwakeFor({R::Winding{w->until}});
    }
    return {KeepAwakeRuleState::Waiting{}};
}

KeepAwakeAgents KeepAwakeRuleEngine::agentsFrom(const QList<Workload> &workloads,
                                                const std::optional<QDateTime> &graceUntil,
                                                const KeepAwakeAgents &previous)
{
    if (const auto *p = std::get_if<KeepAwakeAgents::Working>(&previous.value)) {
        for (const Workload &w : workloads) {
            if (w.kind == p->kind && w.label == p->label)
                return previous;
        }
    }
    if (!workloads.isEmpty())
        return {KeepAwakeAgents::Working{workloads.constFirst().kind, workloads.constFirst().label}};
    if (graceUntil)
        return {KeepAwakeAgents::Winding{*graceUntil}};
    return {KeepAwakeAgents::Idle{}};
}

std::optional<KeepAwakeGuard> KeepAwakeRuleEngine::guard(ThermalLevel thermal, std::optional<int> batteryPercent,
                                                         bool charging, bool onAC, const GuardrailPolicy &policy)
{
    // No deadline: time plays no part here.
    const GuardrailInput input{thermal, batteryPercent, charging, onAC, QDateTime(), std::nullopt};
    const GuardrailDecision d = GuardrailPolicy::evaluate(input, GuardrailPolicy{policy.batteryFloor, false});
    if (const auto *stop = std::get_if<GuardrailDecision::Stop>(&d.value)) {
        if (stop->reason == StopReason::thermal)
            return KeepAwakeGuard::hot;
        if (stop->reason == StopReason::battery)
            return KeepAwakeGuard::lowBattery;
    }
    return std::nullopt;
}

QString KeepAwakeRuleEngine::reasonText(const KeepAwakeReason &reason, const AppName &appName, const QDateTime &now)
{
    using R = KeepAwakeReason;
    return std::visit(
        RuleEngineVisitor{
            [](const R::Workload &w) {
                switch (w.kind) {
                case WorkloadKind::agent: return u"Agent working"_s;
                case WorkloadKind::build: return u"Build running"_s;
                case WorkloadKind::custom: return w.label + u" running"_s;
                }
                return QString();
            },
            [&](const R::App &a) { return (appName ? appName(a.bundleID) : a.bundleID) + u" is running"_s; },
            [&](const R::Winding &w) {
                const qint64 seconds = std::max<qint64>(0, now.secsTo(w.until));
                return u"Work stopped · sleep in "_s + QString::number(seconds / 60 + 1) + u" min"_s;
            },
            [](const R::ExternalDisplay &) { return u"External display"_s; },
            [](const R::Power &) { return u"On power adapter"_s; }},
        reason.value);
}

QString KeepAwakeRuleEngine::logKey(const KeepAwakeReason &reason)
{
    using R = KeepAwakeReason;
    return std::visit(RuleEngineVisitor{[](const R::Workload &) { return u"agents and builds"_s; },
                                        [](const R::Winding &) { return u"agents and builds"_s; },
                                        [](const R::App &a) { return a.bundleID; },
                                        [](const R::ExternalDisplay &) { return u"external display"_s; },
                                        [](const R::Power &) { return u"power adapter"_s; }},
                      reason.value);
}

std::optional<QString> KeepAwakeRuleEngine::earLabel(const KeepAwakeReason &reason)
{
    if (const auto *w = std::get_if<KeepAwakeReason::Workload>(&reason.value))
        return w->label;
    if (std::holds_alternative<KeepAwakeReason::Winding>(reason.value))
        return u"auto"_s;
    return std::nullopt;
}

KeepAwakeRuleEngine::Card KeepAwakeRuleEngine::card(const KeepAwakeRuleState &state, const KeepAwakeRules &rules,
                                                    const AppName &appName, const QDateTime &now)
{
    using S = KeepAwakeRuleState;
    const QString summary = rules.summary();
    return std::visit(
        RuleEngineVisitor{
            [&](const S::Awake &a) { return Card{u"On"_s, reasonText(a.reason, appName, now), summary}; },
            [&](const S::Off &) { return Card{u"Off"_s, u"Awake when a rule matches"_s, summary}; },
            [&](const S::Waiting &) { return Card{u"On"_s, u"Waiting — no rule matches"_s, summary}; },
            [&](const S::Paused &p) {
                return Card{u"Paused"_s,
                            p.guard == KeepAwakeGuard::lowBattery ? u"Paused — battery low"_s : u"Paused — "_s + PlatformWords::computer + u" is hot"_s,
                            summary};
            }},
        state.value);
}

} // namespace quendle
