#include "Wembrel/stepaway/AwayController.h"

#include "DesignSystem/controls/AlertCardModel.h"
#include "Wembrel/app/EventDelivery.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/keepawake/SystemPower.h"
#include "Wembrel/platform/PlatformServices.h"
#include "Wembrel/stepaway/AwayKeepAwake.h"
#include "WembrelCore/ears/Activity.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/keepawake/GuardrailPolicy.h"
#include "WembrelCore/keepawake/KeepAwakeKeys.h"
#include "WembrelCore/keepawake/StepAwayKeys.h"
#include "WembrelCore/keepawake/StepAwaySilencer.h"
#include "WembrelCore/keepawake/StepAwaySystem.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/phone/PhoneKeys.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimeZone>
#include <QUuid>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

Q_LOGGING_CATEGORY(lcAway, "com.quendle.app.notch")

namespace {

const QString awayModuleID = u"keepAwake"_s;
const QString awayEarID = u"away"_s;
const QString awayFailedKind = u"keepAwake.awayFailed"_s;
const QString awaySummaryKind = u"keepAwake.awaySummary"_s;
const QString awayFailureTint = u"#FF9F0A"_s;
constexpr double awayLockDelay = 0.8;
constexpr double awayMinute = 60;
constexpr double awayFirstPresentation = 1.5;
constexpr double awayRetry = 3;
constexpr int awayAttempts = 6;
constexpr double awayInputPoll = 2;
constexpr double awayCardSeconds = 12;
constexpr qint64 awayCardPriority = 96;

QDateTime awayNow() { return NotchClock::now(); }

QString awayCardID(const QString &prefix) { return prefix + u'.' + QUuid::createUuid().toString(QUuid::WithoutBraces); }

void awayCancel(NotchTaskHandle &task)
{
    if (task)
        task->cancel();
    task.reset();
}

int awayWholeSeconds(const QDateTime &from, const QDateTime &to)
{
    const qint64 seconds = std::max<qint64>(0, from.msecsTo(to) / 1000);
    return int(std::min<qint64>(seconds, std::numeric_limits<int>::max()));
}

} // namespace

AwayController::AwayController(SettingsStore &settings, StepAwaySystem &system, StepAwaySilencer &silencer,
                               NotchScheduler &scheduler, Hooks hooks, QObject *parent)
    : QObject(parent), m_settings(settings), m_system(system), m_silencer(silencer), m_scheduler(scheduler),
      m_hooks(std::move(hooks))
{
    StepAwaySystem::Handlers handlers;
    handlers.locked = [this] {
        if (m_lockNowFlag)
            *m_lockNowFlag = true;
        if (m_lockWatch)
            perform(m_session.lockConfirmed(awayNow()));
    };
    handlers.unlocked = [this] {
        if (m_lockWatch)
            handleUnlock(true);
    };
    handlers.woke = [this] {
        if (m_lockWatch && m_session.isAway() && screenIsLocked() == std::optional<bool>(false))
            handleUnlock(false);
        if (m_presenceCard) {
            m_presence.displayWoke(awayNow());
            refreshPresence();
        }
    };
    handlers.displaySlept = [this] {
        if (m_presenceCard) {
            m_presence.displaySlept();
            refreshPresence();
        }
    };
    handlers.willSleep = [this] {
        if (m_monitoring)
            m_timeline.slept(awayNow(), batteryPercent());
    };
    handlers.powerChanged = [this] {
        if (m_monitoring)
            physicalCheck();
    };
    handlers.network = [this](bool up) {
        if (m_monitoring)
            networkChanged(up);
    };
    m_system.setHandlers(std::move(handlers));
}

AwayController::~AwayController()
{
    m_system.setHandlers({});
    for (NotchTaskHandle *task : {&m_lockTask, &m_confirmTask, &m_tick, &m_summaryTask, &m_inputPoll})
        awayCancel(*task);
    if (m_keepAwake)
        m_keepAwake->setOnWorkDone({});
}

void AwayController::configure(ModuleContext *context, AwayKeepAwake *keepAwake)
{
    if (m_keepAwake && m_keepAwake != keepAwake)
        m_keepAwake->setOnWorkDone({});
    m_ctx = context;
    m_keepAwake = keepAwake;
    if (m_keepAwake) {
        m_keepAwake->setOnWorkDone([self = QPointer<AwayController>(this)] {
            if (self)
                self->perform(self->m_session.workDone(awayNow()));
        });
    }
    resolveMethod();
}

void AwayController::resolveMethod()
{
    // The session's own lock call stands for the system's immediate lock; no
    // key chord locks every desktop, so there is no shortcut to fall back on.
    const LockMethod method = LockMethod::resolve(m_system.lockCallPresent(), false, QHash<QString, QString>{});
    const bool changed = !(method == m_method);
    m_method = method;
    if (changed)
        emit methodChanged();
}

std::optional<bool> AwayController::screenIsLocked() const { return m_system.screenLocked(); }

std::optional<int> AwayController::batteryPercent() const
{
    if (!m_ctx)
        return std::nullopt;
    return readBatteryState(m_ctx->platform().power()).percent;
}

// --- entry points ---

void AwayController::request()
{
    resolveMethod();
    if (m_method.isUnavailable()) {
        reportFailure(u"lock.slash"_s, u"Step away isn't available"_s, LockMethod::unavailableReason(m_method.reason));
        return;
    }
    if (!m_keepAwake || !m_keepAwake->ruleHolding()) {
        showNothingRunning();
        return;
    }
    openKeepAwakeDetail(StepAway::sheetDetailID);
}

void AwayController::showNothingRunning()
{
    if (!m_ctx || !m_ctx->notch())
        return;
    const std::optional<QString> shortcut = m_hooks.hotkeyText ? m_hooks.hotkeyText() : std::nullopt;
    const AlertCardModel model = makeCardModel(StepAway::nothingRunningCard(shortcut), u"away.nothing"_s, awayCardSeconds);
    m_ctx->notch()->showAlert(model, [self = QPointer<AwayController>(this)] {
        if (self)
            self->lockNow();
    }, {[] {}});
}

void AwayController::begin(bool silence, bool confirmed)
{
    resolveMethod();
    if (!m_ctx || m_isAway)
        return;
    if (m_method.isUnavailable()) {
        reportFailure(u"lock.slash"_s, u"Step away isn't available"_s, LockMethod::unavailableReason(m_method.reason));
        return;
    }
    if (!confirmed) {
        QStringList names = m_system.runningNames().value_or(QStringList());
        names.removeDuplicates();
        const QStringList matched = ScreenNeedingWork::match(names, m_settings.value(Keys::awayScreenNeedingExtra));
        if (!matched.isEmpty()) {
            reportFailure(u"display"_s, u"These pause while the screen is locked"_s, matched.join(u", "_s),
                          std::pair{u"Lock anyway"_s, u"lock.fill"_s},
                          [self = QPointer<AwayController>(this), silence] {
                              if (self)
                                  self->begin(silence, true);
                          });
            return;
        }
    }
    const QDateTime now = awayNow();
    m_gate = {};
    m_session = AwaySession::make(m_settings.value(Keys::awayCapHours) * 3600, m_settings.value(Keys::awaySleepWhenWorkDone));
    awayCancel(m_summaryTask);
    stopPresenceWatch();
    m_tally = {};
    m_networkDrops = 0;
    m_droppedSeconds = 0;
    m_downSince.reset();
    m_stopped.reset();
    m_before = snapshotKeepAwake();
    if (m_keepAwake)
        m_keepAwake->setStepAwayLid(true);
    if (silence)
        silenceMac();
    m_startedAt = now;
    m_timeline.start(now, batteryPercent());
    perform(m_session.start(now));
}

void AwayController::silenceMac()
{
    const bool quietWasOn = m_settings.value(Keys::quietMode);
    if (!quietWasOn) {
        m_settings.setValue(Keys::quietMode, true);
        m_settings.setValue(Keys::quietUntil, 0.0);
    }
    m_silencer.silence(!quietWasOn);
}

AwayRestore::State AwayController::snapshotKeepAwake() const
{
    return m_keepAwake ? m_keepAwake->snapshot() : AwayRestore::State{};
}

void AwayController::lockNow()
{
    resolveMethod();
    auto flag = std::make_shared<bool>(false);
    m_lockNowFlag = flag;
    const bool attempted = lockAttempt();
    const auto fail = [self = QPointer<AwayController>(this)] {
        if (self)
            self->reportFailure(u"lock.slash"_s, u"Couldn't lock the screen"_s, u"Lock the "_s + PlatformWords::computer + u" yourself with "_s + PlatformWords::lockScreenKeys + u"."_s);
    };
    if (!attempted) {
        m_lockNowFlag.reset();
        if (!*flag)
            fail();
        return;
    }
    m_scheduler.after(LockConfirmation::timeout, [self = QPointer<AwayController>(this), flag, fail] {
        if (!self)
            return;
        if (self->m_lockNowFlag == flag)
            self->m_lockNowFlag.reset();
        if (LockConfirmation::failed(*flag, self->screenIsLocked()))
            fail();
    });
}

bool AwayController::lockAttempt()
{
    switch (m_method.kind) {
    case LockMethod::Kind::privateAPI:
        return m_system.lockScreen();
    case LockMethod::Kind::shortcut:
    case LockMethod::Kind::unavailable:
        break;
    }
    return false;
}

// --- effects ---

void AwayController::perform(const AwaySession::Effects &effects)
{
    for (const AwaySession::Effect &effect : effects) {
        qCInfo(lcAway, "away effect %s", qUtf8Printable(effect.describe()));
        applyEffect(effect);
    }
    m_isAway = !m_session.isIdle();
    emit isAwayChanged();
    if (!m_isAway)
        endAwayEffects();
}

void AwayController::applyEffect(const AwaySession::Effect &effect)
{
    if (!m_ctx)
        return;
    using K = AwaySession::Effect::Kind;
    switch (effect.kind) {
    case K::holdAwake:
        // The keep-awake module's hold also keeps the network up (its inhibitor covers idle and sleep).
        if (m_keepAwake)
            m_keepAwake->setAwayHolding(true);
        break;
    case K::releaseAwake:
        if (m_keepAwake)
            m_keepAwake->setAwayHolding(false);
        break;
    case K::showAwayState:
        postAwayEar(EarContent::text(u"Locking"_s));
        break;
    case K::hideAwayState:
        hideAwayEar();
        break;
    case K::lock:
        watchLock();
        startLockTask();
        break;
    case K::startMonitoring:
        awayCancel(m_confirmTask);
        postAwayEar(EarContent::none());
        startMonitoring();
        break;
    case K::stopMonitoring:
        stopMonitoring();
        break;
    case K::record:
        if (effect.record)
            recordStop(*effect.record);
        break;
    case K::showSummary:
        summarise(effect.seconds);
        break;
    case K::afterUnlock:
        afterUnlock();
        break;
    case K::report:
        removeLockWatch();
        m_before.reset();
        endAwayEffects();
        reportFailure(u"lock.slash"_s, u"Couldn't lock the screen"_s,
                      u"Step away is off. Nothing was left running \u2014 lock the "_s + PlatformWords::computer + u" yourself if you're leaving."_s);
        break;
    }
}

void AwayController::postAwayEar(const EarContent &right)
{
    Activity activity;
    activity.id = awayEarID;
    activity.moduleID = awayModuleID;
    activity.kind = u"away"_s;
    activity.priority = 95;
    activity.left = EarContent::symbolText(StepAway::symbol, u"Away"_s);
    activity.right = right;
    activity.createdAt = awayNow();
    m_ctx->post(activity);
}

void AwayController::hideAwayEar()
{
    if (!m_ctx || !m_ctx->notch())
        return;
    m_ctx->notch()->removeActivity(awayEarID);
    m_ctx->notch()->refreshLineup();
}

void AwayController::watchLock()
{
    removeLockWatch();
    m_lockWatch = true;
}

void AwayController::removeLockWatch() { m_lockWatch = false; }

void AwayController::startLockTask()
{
    awayCancel(m_lockTask);
    m_lockTask = m_scheduler.after(awayLockDelay, [self = QPointer<AwayController>(this)] {
        if (!self || !self->m_session.isLocking())
            return;
        const bool succeeded = self->lockAttempt();
        if (succeeded || self->m_system.lockCallPresent() || self->m_method.kind != LockMethod::Kind::privateAPI) {
            self->m_confirmTask = self->m_scheduler.after(LockConfirmation::timeout, [self] {
                if (self)
                    self->perform(self->m_session.confirmTimeout(awayNow()));
            });
        } else {
            self->perform(self->m_session.lockFailed(awayNow()));
        }
    });
}

void AwayController::reportFailure(const QString &symbol, const QString &title, const QString &text,
                                   std::optional<std::pair<QString, QString>> action, std::function<void()> handler)
{
    if (m_hooks.appendHistory)
        m_hooks.appendHistory(awayFailedKind, awayModuleID, title, text, awayNow());
    if (!m_ctx || !m_ctx->notch())
        return;
    std::optional<AlertCardModel::Action> primary;
    if (action)
        primary = AlertCardModel::Action{action->first, action->second};
    const AlertCardModel card(awayCardID(u"away"_s),
                              AlertCardPlan{symbol, std::nullopt, std::nullopt, awayFailureTint, u"Step away"_s, text, title, {}},
                              primary, {}, 1, awayCardSeconds, awayCardPriority, std::nullopt);
    m_ctx->notch()->showAlert(card, action ? std::move(handler) : std::function<void()>(), {});
}

AlertCardModel AwayController::makeCardModel(const StepAway::Card &card, const QString &prefix, double duration) const
{
    QList<AlertCardModel::Action> secondary;
    if (card.secondary)
        secondary.append({*card.secondary, card.secondarySymbol.value_or(u"doc.text"_s)});
    return AlertCardModel(awayCardID(prefix),
                          AlertCardPlan{StepAway::symbol, std::nullopt, card.badge, card.tintHex, card.eyebrow,
                                        card.context, card.headline, {}},
                          AlertCardModel::Action{card.primary, card.primarySymbol}, secondary, 1, duration,
                          awayCardPriority, std::nullopt);
}

void AwayController::openKeepAwakeDetail(const QString &pageID)
{
    const bool paused = m_hooks.paused && m_hooks.paused();
    if (paused || !m_settings.moduleEnabled(awayModuleID) || !m_ctx || !m_ctx->notch()) {
        if (m_hooks.beep)
            m_hooks.beep();
        return;
    }
    m_ctx->notch()->openPinnedEditor(awayModuleID, pageID);
}

// --- while away ---

void AwayController::startMonitoring()
{
    m_pathWasUp = true;
    m_monitoring = true;
    // A path monitor reports the current state first.
    networkChanged(m_system.networkUp());
    m_lastPhysical = readPhysical();
    scheduleMinute();
}

void AwayController::stopMonitoring()
{
    m_monitoring = false;
    awayCancel(m_tick);
}

void AwayController::scheduleMinute()
{
    awayCancel(m_tick);
    m_tick = m_scheduler.after(awayMinute, [self = QPointer<AwayController>(this)] {
        if (!self)
            return;
        self->scheduleMinute();
        self->minuteCheck();
    });
}

void AwayController::minuteCheck()
{
    const QDateTime now = awayNow();
    perform(m_session.tick(now));
    if (m_ctx) {
        const BatteryReading battery = readBatteryState(m_ctx->platform().power());
        const ThermalLevel thermal = m_keepAwake ? m_keepAwake->thermal() : ThermalLevel::nominal;
        const GuardrailInput input{thermal, battery.percent, battery.charging, battery.onAC, now, std::nullopt};
        const GuardrailDecision decision = GuardrailPolicy::evaluate(input, m_settings.value(Keys::keepAwakeGuardrails));
        if (const auto stop = AwaySession::stopReason(decision))
            perform(m_session.guardrailStop(*stop, now));
    }
    // Catches an unlock whose notice never came.
    if (m_session.isAway() && screenIsLocked() == std::optional<bool>(false))
        handleUnlock(false);
    physicalCheck();
}

PhysicalState AwayController::readPhysical() const
{
    PhysicalState state;
    if (m_ctx) {
        const BatteryReading battery = readBatteryState(m_ctx->platform().power());
        state.batteryPercent = battery.percent;
        state.onAC = battery.onAC;
        state.lidClosed = readRootDomainFlag(m_ctx->platform().power(), RootDomainKey::clamshellState);
    }
    if (const auto builtIn = m_system.displaysBuiltIn())
        state.externalDisplay = PhysicalState::hasExternalDisplay(*builtIn);
    else
        state.externalDisplay = m_system.screenCount() >= 2;
    state.closedLidMode = m_keepAwake && m_keepAwake->closedLidMode();
    return state;
}

void AwayController::physicalCheck()
{
    if (!m_ctx || !m_session.isAway())
        return;
    const PhysicalState current = readPhysical();
    if (current.lidClosed)
        m_timeline.lidClosed();
    if (m_settings.value(Keys::awayPhysicalAlerts) && m_lastPhysical) {
        const int floor = int(m_settings.value(Keys::keepAwakeGuardrails).effectiveFloor());
        for (const PhysicalAlerts::Alert &alert : PhysicalAlerts::check(*m_lastPhysical, current, floor)) {
            const auto [title, body] = PhysicalAlerts::text(alert);
            qCInfo(lcAway, "away physical %s", qUtf8Printable(alert.describe()));
            EventRequest request;
            request.kind = AwayForwarding::physicalKind;
            request.moduleID = awayModuleID;
            request.left = EarContent::symbolText(u"exclamationmark.shield.fill"_s, title);
            request.right = EarContent::text(body);
            request.title = title;
            request.body = body;
            switch (alert.kind) {
            case PhysicalAlerts::Alert::Kind::batteryNearFloor:
                request.key = u"battery"_s;
                break;
            case PhysicalAlerts::Alert::Kind::chargerUnplugged:
                request.key = u"charger"_s;
                break;
            case PhysicalAlerts::Alert::Kind::lidClosedWillSleep:
                request.key = u"lid"_s;
                break;
            }
            m_ctx->deliverEvent(request);
        }
    }
    m_lastPhysical = current;
}

void AwayController::networkChanged(bool up)
{
    if (up != m_pathWasUp)
        qCInfo(lcAway, "away network %s", up ? "up" : "down");
    const QDateTime now = awayNow();
    if (m_pathWasUp && !up) {
        ++m_networkDrops;
        m_downSince = now;
    }
    if (!m_pathWasUp && up && m_downSince) {
        m_droppedSeconds += awayWholeSeconds(*m_downSince, now);
        m_downSince.reset();
    }
    m_pathWasUp = up;
}

void AwayController::recordStop(const AwaySession::Record &record)
{
    std::optional<StepAway::Stop> stop;
    if (record.kind == AwaySession::Record::Kind::guardrail && record.stopped == AwaySummary::Stopped::batteryLow)
        stop = StepAway::Stop::batteryLow(batteryPercent());
    else if (record.kind == AwaySession::Record::Kind::guardrail && record.stopped == AwaySummary::Stopped::thermal)
        stop = StepAway::Stop::thermal();
    else if (record.kind == AwaySession::Record::Kind::guardrail || record.kind == AwaySession::Record::Kind::durationCap)
        stop = StepAway::Stop::durationCap(int(std::min(std::round(m_session.cap / 3600), 1e6)));
    if (!stop)
        return;
    const QDateTime now = awayNow();
    m_stopped = stop;
    m_timeline.stopped(*stop, now);
    const std::optional<QString> kind = AwayForwarding::stopKind(*stop);
    if (!kind)
        return;
    std::optional<int> entry;
    for (qsizetype i = m_timeline.entries.size() - 1; i >= 0; --i) {
        if (m_timeline.entries.at(i).title == stop->title()) {
            entry = m_timeline.entries.at(i).id;
            break;
        }
    }
    const AwayForwarding::Slot slot = AwayForwarding::slot(*kind, u"stop"_s);
    if (!AwayForwarding::shouldForward(*kind, true, [this](const QString &k) { return forwardEnabled(k); }))
        return;
    const bool phone = m_hooks.phoneConfigured && m_hooks.phoneConfigured();
    if (!AwayForwarding::shouldForward(*kind, true, phone, [](const QString &) { return true; }))
        return;
    if (!m_gate.allow(slot.key, slot.window, now))
        return;
    forwardToPhone(stop->title(), QString(), entry);
}

void AwayController::forwardToPhone(const QString &title, const QString &body, std::optional<int> entryID)
{
    if (!m_hooks.sendToPhone)
        return;
    m_hooks.sendToPhone(title, body, false, [self = QPointer<AwayController>(this), entryID](std::optional<QString> error) {
        if (self && !error && entryID)
            self->markSent(*entryID);
    });
}

void AwayController::markSent(int entryID)
{
    m_timeline.markSent(entryID);
    if (!m_isAway) {
        m_lastReturn.markSent(entryID);
        emit lastReturnChanged();
    }
}

bool AwayController::forwardEnabled(const QString &kind) const { return m_settings.value(Keys::awayForward(kind)); }

std::optional<int> AwayController::recordAway(const QString &kind, const QString &title, const QString &body,
                                              const QDateTime &at)
{
    if (!m_isAway)
        return std::nullopt;
    return m_timeline.record(kind, title, body, at);
}

bool AwayController::mayForward(const QString &kind, const QString &key, const QDateTime &at)
{
    if (!AwayForwarding::shouldForward(kind, m_isAway, [this](const QString &k) { return forwardEnabled(k); }))
        return false;
    const bool phone = m_hooks.phoneConfigured && m_hooks.phoneConfigured();
    if (!AwayForwarding::shouldForward(kind, m_isAway, phone, [](const QString &) { return true; }))
        return false;
    const AwayForwarding::Slot slot = AwayForwarding::slot(kind, key);
    return m_gate.allow(slot.key, slot.window, at);
}

void AwayController::noteFinished(const QString &session, const QString &agent, const std::optional<QString> &project)
{
    if (m_session.isAway())
        m_tally.noteFinished(session, agent, project.value_or(QString()), awayNow());
}

void AwayController::noteNeedsYou(const QString &session, const QString &agent, const std::optional<QString> &project,
                                  const std::optional<QString> &app)
{
    if (m_session.isAway())
        m_tally.noteNeedsYou(session, agent, project.value_or(QString()), app, awayNow());
}

// --- return ---

void AwayController::handleUnlock(bool byUser)
{
    m_unlockedByUser = byUser;
    perform(m_session.unlocked(awayNow()));
    if (!m_isAway)
        removeLockWatch();
}

void AwayController::summarise(int seconds)
{
    hideAwayEar();
    const QDateTime now = awayNow();
    if (m_downSince) {
        m_droppedSeconds += awayWholeSeconds(*m_downSince, now);
        m_downSince.reset();
    }
    m_timeline.end(now, batteryPercent(), m_networkDrops, m_droppedSeconds);
    m_lastReturn = m_timeline;
    emit lastReturnChanged();
    const std::optional<QString> working =
        m_keepAwake && m_keepAwake->ruleHolding() ? m_keepAwake->holderName() : std::nullopt;
    const QSet<QString> running = runningAgents ? runningAgents() : QSet<QString>();
    showSummary(m_tally.outcome(running, working, m_stopped), seconds);
}

void AwayController::showSummary(const StepAway::Outcome &outcome, int seconds)
{
    const StepAway::Card card = StepAway::returnCard(outcome, seconds, m_hooks.uses24Hour, QTimeZone::systemTimeZone());
    const QString text = card.context ? card.eyebrow + u" \u00b7 "_s + *card.context : card.eyebrow;
    if (m_hooks.appendHistory)
        m_hooks.appendHistory(awaySummaryKind, awayModuleID, card.headline, text, awayNow());
    if (m_ctx) {
        if (m_settings.value(Keys::alertNotify(awaySummaryKind)) && m_hooks.notify)
            m_hooks.notify(card.headline, text, m_settings.value(Keys::alertSound(awaySummaryKind)));
        if (m_settings.value(Keys::alertPhone(awaySummaryKind)) && m_hooks.phoneConfigured && m_hooks.phoneConfigured()
            && m_hooks.sendToPhone)
            m_hooks.sendToPhone(card.headline, text, true, [](std::optional<QString>) {});
        if (!m_settings.value(Keys::alertInEars(awaySummaryKind)))
            return;
    }
    const auto *waiting = std::get_if<StepAway::Outcome::Waiting>(&outcome.value);
    const AlertCardModel model = makeCardModel(card, u"away.return"_s, StepAway::returnCardSeconds);
    awayCancel(m_summaryTask);
    if (!waiting)
        startPresenceWatch(model.id);
    const std::optional<QString> app = waiting ? waiting->app : std::nullopt;
    m_summaryTask = m_scheduler.after(awayFirstPresentation, [self = QPointer<AwayController>(this), model, waiting = bool(waiting), app] {
        if (self)
            self->presentSummary(model, waiting, app, 0);
    });
}

void AwayController::presentSummary(const AlertCardModel &model, bool waiting, std::optional<QString> app, int attempt)
{
    if (m_isAway)
        return;
    NotchAccess *notch = m_ctx ? m_ctx->notch() : nullptr;
    QPointer<AwayController> self(this);
    const auto details = [self] {
        if (self)
            self->showReturnDetail();
    };
    std::function<void()> primary = details;
    if (waiting) {
        primary = [self, app] {
            if (!self)
                return;
            if (app && self->m_hooks.openApp && self->m_hooks.openApp(*app))
                return;
            if (self->m_hooks.openTerminal)
                self->m_hooks.openTerminal();
        };
    }
    QList<std::function<void()>> secondary;
    if (!model.secondary().isEmpty())
        secondary.append(details);
    const bool held = model.sticky ? false : !m_presence.present;
    if (notch && notch->showHeldAlert(model, primary, secondary, held)) {
        qCInfo(lcAway, "away return card shown");
        if (m_presenceCard && m_presenceCard->first == model.id) {
            m_presenceCard->second = true;
            refreshPresence();
        }
        return;
    }
    if (attempt + 1 >= awayAttempts) {
        qCInfo(lcAway, "away return card not shown (another card stayed up)");
        stopPresenceWatch();
        return;
    }
    m_summaryTask = m_scheduler.after(awayRetry, [self, model, waiting, app, attempt] {
        if (self)
            self->presentSummary(model, waiting, app, attempt + 1);
    });
}

void AwayController::startPresenceWatch(const QString &cardID)
{
    stopPresenceWatch();
    m_presence = StepAwayPresence::make(m_unlockedByUser, awayNow());
    m_presenceCard = std::pair{cardID, false};
    refreshPresence();
}

void AwayController::stopPresenceWatch()
{
    awayCancel(m_inputPoll);
    m_presenceCard.reset();
}

void AwayController::refreshPresence()
{
    if (!m_presenceCard)
        return;
    const auto [id, shown] = *m_presenceCard;
    if (shown) {
        NotchAccess *notch = m_ctx ? m_ctx->notch() : nullptr;
        if (!notch || notch->alertID() != id) {
            stopPresenceWatch();
            return;
        }
        notch->setAlertHeld(id, !m_presence.present);
    }
    awayCancel(m_inputPoll);
    if (m_presence.watchesInput()) {
        m_inputPoll = m_scheduler.after(awayInputPoll, [self = QPointer<AwayController>(this)] {
            if (self)
                self->pollInput();
        });
    }
}

void AwayController::pollInput()
{
    if (!m_presenceCard)
        return;
    if (const auto idle = m_system.idleSeconds()) {
        const QDateTime last = awayNow().addMSecs(-qint64(*idle * 1000));
        if (m_presence.input(last)) {
            refreshPresence();
            return;
        }
    }
    const auto [id, shown] = *m_presenceCard;
    NotchAccess *notch = m_ctx ? m_ctx->notch() : nullptr;
    if (shown && (!notch || notch->alertID() != id)) {
        stopPresenceWatch();
        return;
    }
    m_inputPoll = m_scheduler.after(awayInputPoll, [self = QPointer<AwayController>(this)] {
        if (self)
            self->pollInput();
    });
}

void AwayController::afterUnlock()
{
    applyEffect(AwaySession::Effect::of(AwaySession::Effect::Kind::releaseAwake));
    endAwayEffects();
    restoreKeepAwake();
    if (m_startedAt) {
        if (m_settings.value(Keys::phoneViaReminders) && m_hooks.completePhoneReminders)
            m_hooks.completePhoneReminders(*m_startedAt);
        m_startedAt.reset();
    }
}

void AwayController::endAwayEffects()
{
    if (m_keepAwake)
        m_keepAwake->setStepAwayLid(false);
    m_silencer.restore(m_settings.value(Keys::quietMode), [this] { turnOffQuiet(); }, false);
}

void AwayController::turnOffQuiet()
{
    m_settings.setValue(Keys::quietMode, false);
    m_settings.setValue(Keys::quietUntil, 0.0);
}

void AwayController::restoreKeepAwake()
{
    if (!m_ctx || !m_keepAwake || !m_before)
        return;
    const AwayRestore::State before = *m_before;
    m_before.reset();
    const AwayRestore::State now = snapshotKeepAwake();
    for (const AwayRestore::Step &step : AwayRestore::steps(before, now, m_settings.value(Keys::awayAfterUnlock))) {
        qCInfo(lcAway, "away restore %s", qUtf8Printable(step.describe()));
        switch (step.kind) {
        case AwayRestore::Step::Kind::setAuto:
            if (m_keepAwake->running())
                m_keepAwake->setAuto(step.value);
            break;
        case AwayRestore::Step::Kind::stopClosedLid:
            m_keepAwake->endStay(u"away ended"_s);
            break;
        case AwayRestore::Step::Kind::stopManual:
            m_keepAwake->stopManual();
            break;
        case AwayRestore::Step::Kind::keepAwakeIndefinitely:
            m_keepAwake->startIndefinite(awayNow());
            break;
        case AwayRestore::Step::Kind::stopEverything:
            m_keepAwake->stopAll();
            break;
        }
    }
}

void AwayController::showReturnDetail()
{
    if (m_lastReturn.isEmpty()) {
        if (m_hooks.paused && m_hooks.paused()) {
            if (m_hooks.beep)
                m_hooks.beep();
        } else if (m_ctx && m_ctx->notch()) {
            m_ctx->notch()->openPinnedEditor(awayModuleID, std::nullopt);
        }
        return;
    }
    openKeepAwakeDetail(StepAway::returnDetailID);
}

void AwayController::restoreAtLaunch()
{
    if (m_isAway || !m_silencer.loadRecord())
        return;
    qCInfo(lcAway, "away: restoring what an earlier Step away silenced");
    m_silencer.restore(m_settings.value(Keys::quietMode), [this] { turnOffQuiet(); }, false);
}

void AwayController::restoreForQuit()
{
    if (!m_isAway && !m_silencer.loadRecord())
        return;
    if (m_keepAwake)
        m_keepAwake->setStepAwayLid(false);
    m_silencer.restore(m_settings.value(Keys::quietMode), [this] { turnOffQuiet(); }, true);
}

} // namespace quendle
