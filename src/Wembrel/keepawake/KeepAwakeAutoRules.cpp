// The keep-awake module's automatic rules: the watched sources, the workload
// scan, the rule state it adopts and the work-done notice.
#include "Wembrel/keepawake/KeepAwakeModule.h"

#include "Wembrel/ai/AgentTurns.h"
#include "Wembrel/alerts/AlertHistoryService.h"
#include "Wembrel/app/EventDelivery.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/keepawake/KeepAwakeRuleWatcher.h"
#include "Wembrel/keepawake/SystemPower.h"
#include "Wembrel/platform/PlatformServices.h"
#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/foundation/SerialQueue.h"
#include "WembrelCore/home/WorkDoneDedup.h"
#include "WembrelCore/keepawake/AgentTurnGate.h"
#include "WembrelCore/keepawake/KeepAwakeKeys.h"
#include "WembrelCore/keepawake/KeepAwakeRuleEngine.h"
#include "WembrelCore/keepawake/KeepAwakeText.h"
#include "WembrelCore/keepawake/WorkloadMatcher.h"
#include "WembrelCore/keepawake/WorkloadProcessSource.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

void KeepAwakeModule::setRules(const KeepAwakeRules &rules)
{
    if (!m_ctx || rules == m_rules || !rules.isValid())
        return;
    m_ctx->settings().setValue(Keys::keepAwakeRules, rules);
    m_rules = rules;
    refreshRuleSources();
    apply();
}

void KeepAwakeModule::refreshRuleSources()
{
    const QSet<KeepAwakeRules::Source> sources = m_rules.sources(m_autoEnabled, m_awayHolding);
    if (sources.contains(KeepAwakeRules::Source::workloadScan))
        startAutoScan();
    else
        stopAutoScan(false);
    m_ruleWatcher->update(sources, m_rules.appBundleIDs);
    evaluateRules();
}

double KeepAwakeModule::grace() const
{
    return m_autoController.grace;
}

void KeepAwakeModule::startAutoScan()
{
    if (m_autoTimer || !m_ctx)
        return;
    const qint64 configured = m_ctx->settings().value(Keys::keepAwakeGraceSeconds);
    const double graceSeconds = configured < 31 ? 30.0 : double(std::min<qint64>(configured, 1800));
    m_autoController = AutoModeController::withGrace(graceSeconds);
    m_autoTimer = true;
    scheduleScan(m_scanGeneration.advance(), 0);
}

void KeepAwakeModule::scheduleScan(qint64 generation, double delay)
{
    QPointer<KeepAwakeModule> weak(this);
    m_scanPending = scheduler().after(delay, [weak, generation] {
        if (!weak || !weak->m_autoTimer || weak->m_scanGeneration.current() != generation || !weak->m_ctx)
            return;
        QList<WorkloadRule> rules = WorkloadMatcher::defaultRules();
        rules += weak->m_ctx->settings().value(Keys::keepAwakeCustomRules);
        const std::shared_ptr<WorkloadScanner> scanner = weak->m_workloadScanner;
        const std::shared_ptr<WorkloadProcessSource> processes = weak->m_processes;
        const std::shared_ptr<KeepAwakeBackground> background = weak->m_background;
        auto work = SerialQueue::delivering(
            weak.data(), &weak->m_scanGeneration,
            [rules, scanner, processes, background]() -> std::optional<QList<Workload>> {
                QList<Workload> found;
                if (!background->run([&] { found = scanner->scan(rules, *processes, NotchClock::now()); }))
                    return std::nullopt;
                return found;
            },
            [weak](const std::optional<QList<Workload>> &found) {
                if (!found)
                    return;
                weak->m_agentActivity.note(*found, NotchClock::now());
                if (weak)
                    weak->autoPass(*found);
            });
        if (weak->m_options.scanQueue)
            weak->m_options.scanQueue(std::move(work));
        else
            SerialQueue::named(u"com.quendle.keepawake.auto"_s).async(std::move(work));
        // The next scan ten seconds on, whatever this one finds.
        weak->scheduleScan(generation, 10);
    });
}

void KeepAwakeModule::stopAutoScan(bool keepWorkloads)
{
    m_autoTimer = false;
    m_scanGeneration.advance();
    if (m_scanPending) {
        m_scanPending->cancel();
        m_scanPending.reset();
    }
    m_autoHoldSince.reset();
    m_lastScan.clear();
    m_autoGraceUntil.reset();
    m_autoController = AutoModeController::withGrace(180);
    if (!keepWorkloads) {
        m_autoWorkloads.clear();
        updateWorkGroups();
    }
    m_agentsState = KeepAwakeRuleEngine::agentsFrom(m_autoWorkloads, std::nullopt, m_agentsState);
}

void KeepAwakeModule::autoPass(const QList<Workload> &scanned)
{
    if (!m_autoEnabled || !m_autoTimer || !m_ctx)
        return;
    const QDateTime now = NotchClock::now();
    m_lastScan = scanned;
    m_autoWorkloads = AgentTurnGate::filter(scanned, [this, &now](const Workload &w) -> std::optional<bool> {
        if (AgentTurns *agents = m_ctx->services().find<AgentTurns>()) {
            if (const auto answer = agents->agentTurnActive(w))
                return answer;
        }
        if (w.kind != WorkloadKind::agent)
            return std::nullopt;
        return m_agentActivity.recent(w, now);
    });
    updateWorkGroups();
    const AutoDecision decision = m_autoController.update(m_autoWorkloads, now);
    bool done = false;
    if (std::holds_alternative<AutoDecision::Hold>(decision.value)) {
        m_autoGraceUntil.reset();
        if (!m_autoHoldSince)
            m_autoHoldSince = now;
    } else if (const auto *grace = std::get_if<AutoDecision::ReleaseAfterGrace>(&decision.value)) {
        m_autoGraceUntil = grace->until;
    } else if (const auto *release = std::get_if<AutoDecision::Release>(&decision.value)) {
        m_autoGraceUntil.reset();
        done = release->workDone;
    }
    m_agentsState = KeepAwakeRuleEngine::agentsFrom(m_autoWorkloads, m_autoGraceUntil, m_agentsState);
    evaluateRules();
    if (done)
        workDone();
    publish();
}

void KeepAwakeModule::updateWorkGroups()
{
    QHash<QString, int> groups;
    for (const Workload &w : m_autoWorkloads)
        groups[w.kind == WorkloadKind::agent ? WorkloadNames::name(w.label) : w.label] += 1;
    if (groups != m_workGroups)
        m_workGroups = groups;
}

void KeepAwakeModule::applyRuleState(const KeepAwakeRuleState &state)
{
    const bool wasHolding = m_autoHolding;
    const KeepAwakeRuleState previous = m_autoState;
    if (state != m_autoState)
        m_autoState = state;
    const auto *awake = std::get_if<KeepAwakeRuleState::Awake>(&state.value);
    const bool holds = awake != nullptr;
    if (holds != m_autoHolding)
        m_autoHolding = holds;
    const QDateTime now = NotchClock::now();
    if (holds && !wasHolding) {
        m_ruleSince = now;
        m_leaseBlocked = false;
        m_leaseStartedAt.reset();
    }
    if (!holds)
        m_ruleSince.reset();
    if (holds && !std::holds_alternative<KeepAwakeReason::Winding>(awake->reason.value))
        m_lastWho = reasonName(awake->reason);

    const auto *paused = std::get_if<KeepAwakeRuleState::Paused>(&state.value);
    if (wasHolding && paused && std::holds_alternative<KeepAwakeRuleState::Awake>(previous.value)) {
        if (paused->guard == KeepAwakeGuard::lowBattery) {
            const std::optional<int> percent = m_ctx ? readBatteryState(m_ctx->platform().power()).percent : std::nullopt;
            guardStop(StopCause{StopCause::Battery{percent}});
        } else {
            guardStop(StopCause{StopCause::Thermal{}});
        }
    } else if (!wasHolding && holds) {
        m_stopped.reset();
    }

    if (holds) {
        const QString key = KeepAwakeRuleEngine::logKey(awake->reason);
        if (m_loggedHold != key) {
            appendLog(u"autoHold"_s, key);
            m_loggedHold = key;
        }
    } else if (m_loggedHold) {
        QString reason = u"no rule matches"_s;
        if (paused)
            reason = paused->guard == KeepAwakeGuard::lowBattery ? u"battery low"_s : u"too hot"_s;
        else if (std::holds_alternative<KeepAwakeRuleState::Off>(state.value))
            reason = u"auto off"_s;
        appendLog(u"autoRelease"_s, reason);
        m_loggedHold.reset();
    }

    if (holds != wasHolding || state != previous)
        apply();
}

std::optional<QString> KeepAwakeModule::reasonName(const KeepAwakeReason &reason) const
{
    if (const auto *w = std::get_if<KeepAwakeReason::Workload>(&reason.value))
        return w->kind == WorkloadKind::agent ? WorkloadNames::name(w->label) : w->label;
    if (const auto *app = std::get_if<KeepAwakeReason::App>(&reason.value)) {
        const auto cached = m_appNames.constFind(app->bundleID);
        if (cached != m_appNames.constEnd())
            return *cached;
        const QString name = appDisplayName(app->bundleID);
        m_appNames.insert(app->bundleID, name);
        return name;
    }
    return std::nullopt;
}

void KeepAwakeModule::workDone()
{
    const QDateTime now = NotchClock::now();
    bool longRun = false;
    if (m_autoHoldSince) {
        longRun = double(m_autoHoldSince->msecsTo(now)) / 1000.0 >= 600;
        m_autoHoldSince.reset();
    }
    appendLog(u"workDone"_s, m_lastWho.value_or(QString()), std::nullopt,
        now.addMSecs(-qint64(m_autoController.grace * 1000)));
    emit workFinished();
    if (!m_rules.agents || !m_ctx)
        return;
    if (std::holds_alternative<KeepAwakeRuleState::Awake>(m_autoState.value))
        return;
    const bool worthShowing = m_lidIsClosed || m_awayHolding || longRun;
    const QString kind = u"keepAwake.workDone"_s;
    const QString title = u"Work done"_s;
    const QString body = u"Nothing is running anymore — your "_s + PlatformWords::computer + u" can sleep."_s;
    auto lastOf = [this](const QString &k) -> std::optional<QDateTime> {
        AlertHistoryService *history = m_ctx->services().find<AlertHistoryService>();
        return history ? history->lastDate(k) : std::nullopt;
    };
    const bool switchedOff = !m_ctx->settings().alertEnabled(kind);
    if (switchedOff
        || (worthShowing && WorkDoneDedup::shouldToast(lastOf(u"ai.finished"_s), lastOf(u"projects.commandFinished"_s), now))) {
        EventRequest event;
        event.kind = kind;
        event.moduleID = m_descriptor.id;
        event.left = EarContent::symbol(u"checkmark.seal.fill"_s);
        event.right = EarContent::text(title);
        event.priority = 70;
        event.tint = m_descriptor.accentHex;
        event.title = title;
        event.body = body;
        m_ctx->deliverEvent(event);
    } else if (AlertHistoryService *history = m_ctx->services().find<AlertHistoryService>()) {
        history->record(kind, m_descriptor.id, title, body, now);
    }
}

} // namespace quendle
