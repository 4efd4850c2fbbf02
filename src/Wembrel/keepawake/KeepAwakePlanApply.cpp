// The keep-awake module's plan: applying it, the power assertion, the ticker
// and ear, the guardrails, the stay-awake hold and the lid choice.
#include "Wembrel/keepawake/KeepAwakeModule.h"

#include "Wembrel/app/EventDelivery.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/keepawake/KeepAwakeRuleWatcher.h"
#include "Wembrel/keepawake/SystemPower.h"
#include "Wembrel/platform/PlatformServices.h"
#include "WembrelCore/ears/EarWidth.h"
#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/keepawake/ClosedLidHelperClient.h"
#include "WembrelCore/keepawake/KeepAwakeKeys.h"
#include "WembrelCore/keepawake/PowerAssertions.h"
#include "WembrelCore/keepawake/SleepEvents.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/runtime/DevServerCount.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QFile>

#include <csignal>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

QString keepAwakeToneHex(KeepAwakeTone tone)
{
    switch (tone) {
    case KeepAwakeTone::idle:
        return u"#8E8E93"_s;
    case KeepAwakeTone::awake:
        return u"#30D158"_s;
    case KeepAwakeTone::winding:
    case KeepAwakeTone::recap:
        return u"#BF5AF2"_s;
    case KeepAwakeTone::stopped:
        return u"#FF9F0A"_s;
    }
    return u"#8E8E93"_s;
}

bool keepAwakePidAlive(qint32 pid)
{
    return pid > 0 && QFile::exists(u"/proc/%1"_s.arg(pid));
}

struct KeepAwakeStopText {
    QString logReason;
    QString kind;
    QString ear;
    QString body;
};

KeepAwakeStopText keepAwakeStopText(const StopCause &cause)
{
    struct V {
        KeepAwakeStopText operator()(const StopCause::Battery &b) const
        {
            return {u"battery"_s, u"keepAwake.battery"_s, u"Battery low"_s,
                    u"Keep awake stopped at %1% so your %2 can sleep safely."_s.arg(b.percent.value_or(0)).arg(PlatformWords::computer)};
        }
        KeepAwakeStopText operator()(const StopCause::Thermal &) const
        {
            return {u"thermal"_s, u"keepAwake.thermal"_s, u"Too hot"_s, u"Keep awake stopped to protect your "_s + PlatformWords::computer + u"."_s};
        }
        KeepAwakeStopText operator()(const StopCause::Deadline &) const
        {
            return {u"deadline"_s, u"keepAwake.ended"_s, u"Time's up"_s, u"Keep awake reached its longest run."_s};
        }
        KeepAwakeStopText operator()(const StopCause::Unplugged &) const
        {
            return {u"unplugged"_s, u"keepAwake.battery"_s, u"Unplugged"_s,
                    u"Lid-closed running is set to charging only."_s};
        }
        KeepAwakeStopText operator()(const StopCause::HelperFailed &) const
        {
            return {u"helper"_s, u"keepAwake.ended"_s, u"Lid setting lost"_s,
                    PlatformWords::capitalized(PlatformWords::system) + u" didn't keep the lid-closed setting; your "_s + PlatformWords::computer + u" sleeps normally."_s};
        }
    };
    return std::visit(V{}, cause.value);
}

} // namespace

// MARK: - Apply

void KeepAwakeModule::apply()
{
    if (!m_ctx)
        return;
    const bool effectiveStay = m_stay && !m_stepAwayLid.override;
    if (const auto reason = guardrailCheck(); reason && (effectiveStay || m_leaseHeld) && !m_leaseBlocked) {
        switch (*reason) {
        case StopReason::thermal:
            guardStop(StopCause{StopCause::Thermal{}});
            break;
        case StopReason::battery:
            guardStop(StopCause{StopCause::Battery{readBatteryState(*power()).percent}});
            break;
        case StopReason::deadline:
            guardStop(StopCause{StopCause::Deadline{}});
            break;
        case StopReason::unplugged:
            if (effectiveStay)
                guardStop(StopCause{StopCause::Unplugged{}});
            break;
        }
    }
    KeepAwakeInputs in = inputs();
    if (m_leaseBlocked && !in.lidGuard)
        in.lidGuard = StopReason::deadline;
    const KeepAwakeDecision decision = KeepAwakePlan::decide(in);
    setAssertion(decision.assertion);
    setLeaseWanted(decision.lidLease);
    if ((m_stay && !m_stepAwayLid.override) || m_leaseHeld) {
        startThermalWatch();
    } else if (m_guardTask) {
        m_guardTask->cancel();
        m_guardTask.reset();
    }
    refreshTicker();
    if (m_staleSleepDisabled && lidShouldSleep() && m_helper == HelperState::ready) {
        const QDateTime now = NotchClock::now();
        if (!m_sleepFixAt || double(m_sleepFixAt->msecsTo(now)) / 1000.0 > 60) {
            m_sleepFixAt = now;
            letLidSleep(std::nullopt, false);
        }
    }
    publish();
}

void KeepAwakeModule::setAssertion(AssertionKind kind)
{
    if (kind == m_assertionKind)
        return;
    PowerAssertions *system = m_ctx ? assertions() : nullptr;
    if (m_assertion != 0) {
        if (system)
            system->release(m_assertion);
        m_assertion = 0;
    }
    m_assertionKind = AssertionKind::none;
    if (kind == AssertionKind::none || !system)
        return;
    const quint32 id = system->create(kind == AssertionKind::display ? PowerAssertions::Kind::display
                                                                     : PowerAssertions::Kind::system,
                                      assertionName);
    if (id != 0) {
        m_assertion = id;
        m_assertionKind = kind;
        return;
    }
    m_lastMessage = PlatformWords::capitalized(PlatformWords::system) + u" refused to keep the "_s + PlatformWords::computer + u" awake."_s;
    setSession(std::nullopt);
}

void KeepAwakeModule::tearDown()
{
    unbindHotkeys();
    m_autoTimer = false;
    m_scanGeneration.advance();
    if (m_scanPending) {
        m_scanPending->cancel();
        m_scanPending.reset();
    }
    m_agentActivity = AgentCPUActivity{};
    for (KeepAwakeTaskRef *task : { &m_probeTask, &m_radarTask }) {
        if (*task) {
            (*task)->cancel();
            task->reset();
        }
    }
    for (NotchTaskHandle *loop : { &m_guardTask, &m_tick }) {
        if (*loop) {
            (*loop)->cancel();
            loop->reset();
        }
    }
    m_tickInterval = 0;
    if (SleepEvents *system = events())
        system->stop();
    if (m_settingsSub)
        disconnect(m_settingsSub);
    if (m_settingsDebounce) {
        m_settingsDebounce->cancel();
        m_settingsDebounce.reset();
    }
    m_ruleWatcher->update({}, {});
    setSession(std::nullopt);
    m_autoEnabled = false;
    m_stay.reset();
    applyRuleState(KeepAwakeRuleState{KeepAwakeRuleState::Off{}});
    setLeaseWanted(false);
    if (m_tick) {
        m_tick->cancel();
        m_tick.reset();
    }
    m_tickInterval = 0;
    setAssertion(AssertionKind::none);
    if (m_ctx) {
        if (NotchAccess *notch = m_ctx->notch()) {
            notch->removeActivity(earID);
            notch->refreshLineup();
        }
    }
    m_lastEar.reset();
    m_ctx = nullptr;
    publish();
}

// MARK: - Ticker and ear

void KeepAwakeModule::refreshTicker()
{
    const bool needed = m_session || m_autoHolding || m_stay || m_awayHolding || m_stopped;
    if (!needed) {
        if (m_tick) {
            m_tick->cancel();
            m_tick.reset();
        }
        m_tickInterval = 0;
        if (m_ctx) {
            if (NotchAccess *notch = m_ctx->notch()) {
                notch->removeActivity(earID);
                notch->refreshLineup();
            }
        }
        m_lastEar.reset();
        return;
    }
    const double interval = KeepAwakePlan::earTick(m_session);
    if (m_tick && m_tickInterval == interval) {
        tickOnce();
        return;
    }
    m_tickInterval = interval;
    if (m_tick)
        m_tick->cancel();
    QPointer<KeepAwakeModule> weak(this);
    m_tick = scheduler().every(interval, [weak] {
        if (weak)
            weak->tickOnce();
    });
    tickOnce();
}

void KeepAwakeModule::tickOnce()
{
    if (!m_ctx)
        return;
    // A tick may apply the plan, which asks for a tick again: that one runs
    // after this one, once.
    if (m_ticking) {
        m_tickAgain = true;
        return;
    }
    for (int pass = 0; pass < 2; ++pass) {
        m_ticking = true;
        m_tickAgain = false;
        tickPass();
        m_ticking = false;
        if (!m_tickAgain)
            break;
    }
}

void KeepAwakeModule::tickPass()
{
    if (!m_ctx)
        return;
    const QDateTime now = NotchClock::now();
    if (m_session) {
        const auto alive
            = m_options.processAlive ? m_options.processAlive : std::function<bool(qint32)>(keepAwakePidAlive);
        const DevServerCount *servers = devServers();
        const bool dev = servers && servers->runningServers() > 0;
        if (m_session->isExpired(now, alive, dev)) {
            setSession(std::nullopt);
            appendLog(u"stopped"_s, u"ended"_s);
            EventRequest event;
            event.kind = u"keepAwake.ended"_s;
            event.moduleID = m_descriptor.id;
            event.left = EarContent::symbol(u"cup.and.saucer"_s);
            event.right = EarContent::text(u"Sleep allowed"_s);
            event.priority = 25;
            event.tint = m_descriptor.accentHex;
            event.title = u"Keep Awake ended"_s;
            event.body = u"Your "_s + PlatformWords::computer + u" can sleep again."_s;
            m_ctx->deliverEvent(event);
            apply();
            return;
        }
    }
    if (m_stay && now >= m_stay->deadline) {
        apply();
        return;
    }
    SettingsStore &settings = m_ctx->settings();
    const bool wide = settings.value(Keys::earWidth) == EarWidth::wide;
    const KeepAwakeInputs in = inputs();
    std::optional<KeepAwakeEar> ear;
    if (settings.value(Keys::moduleShowsEars(m_descriptor.id)))
        ear = KeepAwakePlan::ear(in, now, wide);
    const bool yields = KeepAwakePlan::earYieldsToAgentEar(in);
    if (ear == m_lastEar && yields == m_lastYields)
        return;
    const std::optional<KeepAwakeEar> previous = m_lastEar;
    m_lastYields = yields;
    m_lastEar = ear;
    if (ear) {
        if (!previous)
            m_createdAt = now;
        const QString tint = keepAwakeToneHex(ear->tone);
        Activity activity;
        activity.id = earID;
        activity.moduleID = m_descriptor.id;
        activity.kind = earID;
        activity.priority = ActivityPriority::keepAwake;
        activity.left = EarContent::tintedSymbolText(ear->symbol, ear->label, tint);
        activity.right = EarContent::text(ear->detail);
        activity.tintHex = tint;
        activity.createdAt = m_createdAt;
        if (ear->tone == KeepAwakeTone::stopped)
            activity.expiresAt = (m_stopped ? m_stopped->at : now).addSecs(600);
        activity.detail = ear->full;
        if (yields)
            activity.yieldsTo = KeepAwakePlan::agentEarID;
        m_ctx->post(activity);
    } else if (NotchAccess *notch = m_ctx->notch()) {
        notch->removeActivity(earID);
        notch->refreshLineup();
    }
}

void KeepAwakeModule::startThermalWatch()
{
    if (m_guardTask)
        return;
    QPointer<KeepAwakeModule> weak(this);
    m_guardTask = scheduler().every(10, [weak] {
        if (weak)
            weak->checkThermal();
    });
}

// MARK: - Guardrails

std::optional<StopReason> KeepAwakeModule::guardrailCheck() const
{
    if (!m_ctx)
        return std::nullopt;
    const bool effectiveStay = m_stay && !m_stepAwayLid.override;
    const LidChoice effective = m_stepAwayLid.override.value_or(m_choice);
    if (!effectiveStay && !(effective == LidChoice::sleepWhenDone && m_autoHolding))
        return std::nullopt;
    const BatteryReading battery = readBatteryState(m_ctx->platform().power());
    const ThermalLevel thermal = ThermalLevels::fromSystemState(m_ctx->platform().sleepEvents().thermalState());
    const QDateTime now = NotchClock::now();
    const QDateTime deadline = holdDeadline().value_or(QDateTime::fromSecsSinceEpoch(253402300799LL, Qt::UTC));
    const GuardrailInput input =
        GuardrailInput::make(thermal, battery.percent, battery.charging, battery.onAC, now, deadline);
    const GuardrailDecision decision =
        GuardrailPolicy::evaluate(input, m_ctx->settings().value(Keys::keepAwakeGuardrails));
    if (const auto *stop = std::get_if<GuardrailDecision::Stop>(&decision.value))
        return stop->reason;
    return std::nullopt;
}

void KeepAwakeModule::guardStop(const StopCause &cause)
{
    if (!m_ctx)
        return;
    m_stopped = KeepAwakeStop{cause, NotchClock::now(), m_lastWho, m_lidIsClosed};
    m_leaseBlocked = true;
    if (m_stay) {
        m_stay.reset();
        m_stayByAway = false;
    }
    const KeepAwakeStopText text = keepAwakeStopText(cause);
    appendLog(u"guardrail"_s, text.logReason);
    EventRequest event;
    event.kind = text.kind;
    event.moduleID = m_descriptor.id;
    event.left = EarContent::symbol(u"moon.zzz.fill"_s);
    event.right = EarContent::text(text.ear);
    event.priority = 60;
    event.tint = u"#FF9F0A"_s;
    event.title = u"Keep awake stopped"_s;
    event.body = text.body;
    m_ctx->deliverEvent(event);
    publish();
}

void KeepAwakeModule::resume()
{
    const std::optional<KeepAwakeStop> previous = m_stopped;
    m_stopped.reset();
    m_leaseBlocked = false;
    m_leaseStartedAt.reset();
    if (m_helper == HelperState::unreachable) {
        if (m_probeTask) {
            m_probeTask->cancel();
            m_probeTask.reset();
        }
        refreshHelper(true);
    }
    if (m_choice == LidChoice::stayAwake && !m_stay)
        startStay(false);
    evaluateRules();
    apply();
    if (previous && guardrailCheck()) {
        m_stopped = previous;
        m_lastMessage = u"Still not safe to keep going — "_s + previous->cause.shortText() + u"."_s;
        publish();
    }
}

// MARK: - Lid choice and the stay-awake hold

double KeepAwakeModule::stayDuration() const
{
    const double hours = m_ctx ? m_ctx->settings().value(Keys::keepAwakeLidHours) : 8.0;
    if (hours > 0.5)
        return std::min(hours * 3600.0, 28800.0);
    return 1800;
}

void KeepAwakeModule::setLidChoice(LidChoice choice)
{
    if (!m_ctx)
        return;
    m_ctx->settings().setValue(Keys::keepAwakeLidChoice, choice);
    m_choice = choice;
    m_stopped.reset();
    m_leaseBlocked = false;
    if (choice == LidChoice::stayAwake)
        startStay(false);
    else if (m_stay && !m_stayByAway)
        dropStay(u"choice"_s);
    const LidChoice effective = m_stepAwayLid.override.value_or(m_choice);
    const bool automatic = effective != LidChoice::sleepNormally || m_awayHolding;
    if (m_ctx) {
        m_autoEnabled = automatic;
        stopAutoScan(automatic);
        refreshRuleSources();
        apply();
    }
}

void KeepAwakeModule::startStay(bool byAway)
{
    if (!m_ctx || m_stay)
        return;
    const QDateTime now = NotchClock::now();
    m_stay = StayHold{now, now.addMSecs(qint64(stayDuration() * 1000))};
    m_stayByAway = byAway;
    m_stopped.reset();
    m_leaseBlocked = false;
    m_warnedThermal = false;
    appendLog(u"started"_s, u"stay awake"_s);
    apply();
}

void KeepAwakeModule::dropStay(const QString &reason)
{
    if (!m_stay)
        return;
    m_stay.reset();
    m_stayByAway = false;
    appendLog(u"stopped"_s, u"stay awake · "_s + reason);
    apply();
}

bool KeepAwakeModule::beginStayFromHotkey()
{
    if (!m_ctx)
        return false;
    if (m_helper == HelperState::ready) {
        if (!m_stay)
            startStay(true);
        return true;
    }
    m_lastMessage = u"Allow the closed-lid helper first (Keep awake › Safety)."_s;
    publish();
    return false;
}

bool KeepAwakeModule::lidShouldSleep() const
{
    if (!m_ctx || !m_ctx->settings().value(Keys::keepAwakeSleepWins))
        return false;
    const LidChoice effective = m_stepAwayLid.override.value_or(m_choice);
    const bool effectiveStay = m_stay && !m_stepAwayLid.override;
    return effective != LidChoice::stayAwake && !m_leaseWanted && !effectiveStay && !m_awayHolding;
}

void KeepAwakeModule::scheduleLidSleep(const QDateTime &closedAt)
{
    if (m_lidSleepTask) {
        m_lidSleepTask->cancel();
        m_lidSleepTask.reset();
    }
    if (!lidShouldSleep() || m_helper != HelperState::ready)
        return;
    QPointer<KeepAwakeModule> weak(this);
    m_lidSleepTask = after(10, [weak, closedAt] {
        if (!weak || !weak->m_ctx)
            return;
        PowerFacts &facts = weak->m_ctx->platform().power();
        if (readRootDomainFlag(facts, RootDomainKey::clamshellState)
            && readRootDomainFlag(facts, RootDomainKey::clamshellCausesSleep)) {
            weak->m_lidSleepTask.reset();
            weak->letLidSleep(closedAt, false);
        }
    });
}

} // namespace quendle
