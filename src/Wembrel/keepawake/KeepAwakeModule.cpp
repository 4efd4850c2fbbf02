#include "Wembrel/keepawake/KeepAwakeModule.h"

#include "Wembrel/app/EventDelivery.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/keepawake/HelperInstallPrep.h"
#include "Wembrel/keepawake/KeepAwakeContributions.h"
#include "Wembrel/keepawake/KeepAwakePanel.h"
#include "Wembrel/keepawake/KeepAwakePanelSnapshots.h"
#include "Wembrel/keepawake/KeepAwakeRuleWatcher.h"
#include "Wembrel/keepawake/KeepAwakeSettingsView.h"
#include "Wembrel/keepawake/KeepAwakeViewSnapshots.h"
#include "Wembrel/keepawake/SystemPower.h"
#include "Wembrel/platform/PlatformServices.h"
#include "WembrelCore/foundation/PlatformWords.h"
#include "Wembrel/stepaway/StepAwayFeature.h"
#include "WembrelCore/foundation/SerialQueue.h"
#include "WembrelCore/hotkeys/HotkeyBinder.h"
#include "WembrelCore/hotkeys/HotkeyKeys.h"
#include "WembrelCore/keepawake/ClosedLidHelperClient.h"
#include "WembrelCore/keepawake/KeepAwakeKeys.h"
#include "WembrelCore/keepawake/KeepAwakeRuleEngine.h"
#include "WembrelCore/keepawake/PowerAssertions.h"
#include "WembrelCore/keepawake/SavedKeepAwake.h"
#include "WembrelCore/keepawake/SleepEvents.h"
#include "WembrelCore/keepawake/WorkloadProcessSource.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/runtime/DevServerCount.h"
#include "WembrelCore/settings/GeneralKeys.h"
#include "WembrelCore/settings/ProcessStamp.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "WembrelCore/timers/ClockFormat.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTimeZone>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

void KeepAwakeTask::cancel()
{
    cancelled = true;
    if (pending)
        pending->cancel();
}

void KeepAwakeTask::finish()
{
    if (finished)
        return;
    finished = true;
    const auto waiting = std::move(waiters);
    waiters.clear();
    for (const auto &then : waiting)
        then();
}

void KeepAwakeTask::whenFinished(std::function<void()> then)
{
    if (finished)
        then();
    else
        waiters.append(std::move(then));
}

KeepAwakeModule::KeepAwakeModule() : KeepAwakeModule(Options{}) {}

KeepAwakeModule::KeepAwakeModule(Options options)
    : m_options(std::move(options)),
      m_descriptor(ModuleCatalog::descriptor(moduleID).value_or(ModuleCatalog::fallback(moduleID))),
      m_workloadScanner(std::make_shared<WorkloadScanner>()),
      m_createdAt(NotchClock::now()),
      m_ruleWatcher(std::make_unique<KeepAwakeRuleWatcher>())
{
    if (m_options.scheduler) {
        m_scheduler = m_options.scheduler;
    } else {
        m_ownScheduler = std::make_unique<QtNotchScheduler>();
        m_scheduler = m_ownScheduler.get();
    }
    m_processes = m_options.processes ? m_options.processes : std::make_shared<ProcWorkloadSource>();
}

KeepAwakeModule::~KeepAwakeModule()
{
    // Waits for a scan in flight; none starts after this.
    m_background->end();
    // Tasks hold the module weakly; cancel what is still waiting on a timer.
    for (const KeepAwakeTaskRef &task : { m_lidSleepTask, m_probeTask, m_radarTask })
        if (task)
            task->cancel();
    for (const NotchTaskHandle &loop : { m_tick, m_guardTask, m_renewTask })
        if (loop)
            loop->cancel();
    if (m_scanPending)
        m_scanPending->cancel();
    if (m_settingsDebounce)
        m_settingsDebounce->cancel();
}

KeepAwakeTaskRef KeepAwakeModule::after(double seconds, std::function<void()> action)
{
    auto task = std::make_shared<KeepAwakeTask>();
    std::weak_ptr<KeepAwakeTask> weak = task;
    task->pending = scheduler().after(seconds, [weak, action = std::move(action)] {
        const auto alive = weak.lock();
        if (alive && !alive->cancelled)
            action();
    });
    return task;
}

ClosedLidHelperClient *KeepAwakeModule::client() const
{
    return m_ctx ? &m_ctx->platform().closedLidHelper() : nullptr;
}

PowerAssertions *KeepAwakeModule::assertions() const
{
    return m_ctx ? &m_ctx->platform().powerAssertions() : nullptr;
}

SleepEvents *KeepAwakeModule::events() const
{
    return m_ctx ? &m_ctx->platform().sleepEvents() : nullptr;
}

PowerFacts *KeepAwakeModule::power() const
{
    return m_ctx ? &m_ctx->platform().power() : nullptr;
}

QString KeepAwakeModule::logPath() const
{
    return m_options.dataFolder + u'/' + logFileName;
}

void KeepAwakeModule::setChips(const Chips &chips)
{
    if (chips == m_chips)
        return;
    m_chips = chips;
    publish();
}

// MARK: - Log and session persistence

void KeepAwakeModule::appendLog(const QString &event, const QString &reason, std::optional<int> battery,
                                std::optional<QDateTime> date)
{
    const QDateTime now = NotchClock::now();
    m_log.append(KeepAwakeLogEntry{date.value_or(now), event, reason, battery}, now);
    publish();
    if (m_options.dataFolder.isEmpty() || !m_logWritable)
        return;
    const KeepAwakeLog copy = m_log;
    const QString path = logPath();
    // One serial queue: writes land in order, so the file ends with the newest copy.
    SerialQueue::named(u"com.quendle.keepawake.log"_s).async([copy, path] { KeepAwakeLogFile::save(path, copy); });
}

void KeepAwakeModule::setSession(std::optional<KeepAwakeSession> session)
{
    m_session = std::move(session);
    persistSession();
    publish();
}

void KeepAwakeModule::persistSession()
{
    if (!m_ctx || m_ctx->quitting())
        return;
    SettingsStore &settings = m_ctx->settings();
    if (!m_session) {
        settings.setValue(Keys::keepAwakeSaved, std::optional<SavedKeepAwake>());
        return;
    }
    const QDateTime now = NotchClock::now();
    settings.setValue(Keys::keepAwakeSaved, SavedKeepAwake::make(*m_session, ProcessStamp::current(now)));
}

// MARK: - Manual sessions and modes

void KeepAwakeModule::startSession(const KeepAwakeMode &mode, const QDateTime &startedAt)
{
    if (!m_ctx)
        return;
    setSession(KeepAwakeSession{mode, startedAt});
    m_stopped.reset();
    const QDateTime now = NotchClock::now();
    appendLog(u"started"_s, u"manual "_s + m_session->earLabel(now));
    apply();
}

void KeepAwakeModule::stopSession()
{
    if (!m_session)
        return;
    setSession(std::nullopt);
    appendLog(u"stopped"_s, u"manual"_s);
    apply();
}

void KeepAwakeModule::stopAll()
{
    stopSession();
    if (m_stay)
        endStay(u"stop all"_s);
    if (m_autoEnabled)
        setAuto(false, true);
    m_lastMessage = u"Sleep allowed."_s;
    publish();
}

void KeepAwakeModule::endStay(const QString &reason)
{
    if (!m_stay)
        return;
    dropStay(reason);
    if (m_choice != LidChoice::stayAwake || !m_ctx)
        return;
    m_ctx->settings().setValue(Keys::keepAwakeLidChoice, LidChoice::sleepWhenDone);
    m_choice = LidChoice::sleepWhenDone;
    if (m_ctx) {
        m_autoEnabled = true;
        stopAutoScan(true);
        refreshRuleSources();
        apply();
    }
}

void KeepAwakeModule::setAuto(bool enabled, bool viaLidChoice)
{
    if (!m_ctx)
        return;
    if (viaLidChoice) {
        const LidChoice target = !enabled ? LidChoice::sleepNormally
                                          : (m_choice == LidChoice::sleepNormally ? LidChoice::sleepWhenDone : m_choice);
        if (target != m_choice) {
            setLidChoice(target);
            return;
        }
    }
    m_autoEnabled = enabled;
    stopAutoScan(enabled);
    refreshRuleSources();
    apply();
}

void KeepAwakeModule::setStepAwayLid(bool on)
{
    if (on == m_stepAwayLid.override.has_value())
        return;
    m_stepAwayLid.override = on ? std::optional<LidChoice>(LidChoice::sleepWhenDone) : std::nullopt;
    m_stopped.reset();
    m_leaseBlocked = false;
    const LidChoice effective = m_stepAwayLid.override.value_or(m_choice);
    const bool wanted = effective != LidChoice::sleepNormally || m_awayHolding;
    publish();
    if (!m_ctx)
        return;
    m_autoEnabled = wanted;
    stopAutoScan(wanted);
    refreshRuleSources();
    apply();
}

void KeepAwakeModule::setAwayHolding(bool on)
{
    if (m_awayHolding == on)
        return;
    m_awayHolding = on;
    if (on) {
        if (!m_autoEnabled && m_ctx) {
            m_autoEnabled = true;
            stopAutoScan(true);
        }
    } else {
        const LidChoice effective = m_stepAwayLid.override.value_or(m_choice);
        if (effective == LidChoice::sleepNormally && m_autoEnabled && m_ctx) {
            m_autoEnabled = false;
            stopAutoScan(false);
        }
    }
    refreshRuleSources();
    apply();
    publish();
}

bool KeepAwakeModule::ruleHolding() const
{
    const auto *awake = std::get_if<KeepAwakeRuleState::Awake>(&m_autoState.value);
    return awake && !std::holds_alternative<KeepAwakeReason::Winding>(awake->reason.value);
}

std::optional<QString> KeepAwakeModule::holderName() const
{
    if (const auto *awake = std::get_if<KeepAwakeRuleState::Awake>(&m_autoState.value)) {
        if (auto name = reasonName(awake->reason))
            return name;
    }
    return m_lastWho;
}

ThermalLevel KeepAwakeModule::thermal() const
{
    SleepEvents *source = events();
    return source ? ThermalLevels::fromSystemState(source->thermalState()) : ThermalLevel::nominal;
}

KeepAwakeInputs KeepAwakeModule::inputs() const
{
    KeepAwakeInputs in;
    in.choice = m_choice;
    in.manual = m_session;
    in.rule = m_autoState;
    in.ruleSince = m_ruleSince;
    if (const auto *awake = std::get_if<KeepAwakeRuleState::Awake>(&m_autoState.value))
        in.who = reasonName(awake->reason);
    in.stay = m_stay;
    in.away = m_awayHolding;
    in.helper = m_helper;
    in.lidGuard = guardrailCheck();
    in.lidClosed = m_lidIsClosed;
    in.stopped = m_stopped;
    in.recap = m_recap;
    in.allowDisplaySleep = m_ctx ? m_ctx->settings().value(Keys::keepAwakeAllowDisplaySleep) : false;
    in.sleepBlocked = m_staleSleepDisabled;
    in.sleepNote = m_sleepNote;
    if (m_stepAwayLid.override) {
        in.choice = LidChoice::sleepWhenDone;
        in.stay.reset();
    }
    return in;
}

QList<AwakeRadar::Row> KeepAwakeModule::radarRows() const
{
    if (!m_staleSleepDisabled)
        return m_radar;
    return QList<AwakeRadar::Row>{AwakeRadar::sleepDisabledRow()} + m_radar;
}

// MARK: - Start-up

std::optional<ModuleStartError> KeepAwakeModule::start(ModuleContext &context)
{
    m_ctx = &context;
    SettingsStore &settings = context.settings();

    if (!m_options.dataFolder.isEmpty()) {
        const KeepAwakeLogFile::Loaded loaded = KeepAwakeLogFile::load(logPath());
        if (QFile::exists(logPath()) || !loaded.log.entries.isEmpty())
            m_log = loaded.log;
        m_logWritable = loaded.mayWrite;
    }

    bindHotkeys();
    if (m_stepAway)
        m_stepAway->link(*this);

    m_rules = settings.value(Keys::keepAwakeRules);
    if (!settings.hasValue(Keys::keepAwakeLidChoice)) {
        const std::optional<bool> older = settings.hasValue(Keys::keepAwakeAutoEnabled)
                                              ? std::optional<bool>(settings.value(Keys::keepAwakeAutoEnabled))
                                              : std::nullopt;
        const LidChoice migrated = LidChoices::migrated(std::nullopt, older);
        if (migrated != Keys::keepAwakeLidChoice.defaultValue)
            settings.setValue(Keys::keepAwakeLidChoice, migrated);
    }
    m_choice = settings.value(Keys::keepAwakeLidChoice);

    QPointer<KeepAwakeModule> weak(this);
    m_ruleWatcher->onChange = [weak] {
        if (weak)
            weak->evaluateRules();
    };
    m_settingsSub = connect(&settings, &SettingsStore::changed, this, [this] {
        if (m_settingsDebounce)
            m_settingsDebounce->cancel();
        QPointer<KeepAwakeModule> self(this);
        m_settingsDebounce = scheduler().after(0.3, [self] {
            if (self)
                self->settingsChanged();
        });
    });

    SleepEvents::Handlers handlers;
    handlers.lidChanged = [weak](bool closed) {
        if (weak)
            weak->lidChanged(closed);
    };
    handlers.willSleep = [weak] {
        if (weak)
            weak->logSleep();
    };
    handlers.didWake = [weak] {
        if (weak)
            weak->logWake();
    };
    handlers.powerSourceChanged = [weak] {
        if (weak) {
            weak->m_ruleWatcher->sourceChanged(KeepAwakeRules::Source::powerSource);
            // The machine's heat moves with its load and power; look again.
            weak->checkThermal();
        }
    };
    handlers.displaysChanged = [weak] {
        if (weak)
            weak->m_ruleWatcher->sourceChanged(KeepAwakeRules::Source::displays);
    };
    context.platform().sleepEvents().start(std::move(handlers));

    m_lidIsClosed = readRootDomainFlag(context.platform().power(), RootDomainKey::clamshellState);
    m_helper = client()->helperInstalled() ? HelperState::unknown : HelperState::notInstalled;

    m_autoEnabled = m_choice != LidChoice::sleepNormally;
    stopAutoScan(m_autoEnabled);
    refreshRuleSources();
    apply();

    if (m_choice == LidChoice::stayAwake)
        restoreStay();

    if (const std::optional<SavedKeepAwake> saved = settings.value(Keys::keepAwakeSaved)) {
        const QDateTime now = NotchClock::now();
        const auto resumed = saved->resumed(ProcessStamp::current(now), settings.value(Keys::appQuit));
        if (resumed)
            startSession(resumed->mode, resumed->startedAt);
        else
            persistSession();
    } else {
        persistSession();
    }

    refreshHelper(false);
    // Not kept: it holds the module weakly and runs once.
    after(10, [weak] {
        if (weak)
            weak->startupSleepCheck();
    });
    publish();
    return std::nullopt;
}

void KeepAwakeModule::restoreStay()
{
    if (!m_ctx)
        return;
    const double hours = std::clamp(m_ctx->settings().value(Keys::keepAwakeLidHours), 0.5, 8.0);
    if (const auto hold = m_log.stayToResume(hours, NotchClock::now())) {
        m_stay = hold;
        m_stayByAway = false;
        apply();
        return;
    }
    m_ctx->settings().setValue(Keys::keepAwakeLidChoice, LidChoice::sleepWhenDone);
    m_choice = LidChoice::sleepWhenDone;
    if (m_ctx) {
        m_autoEnabled = true;
        stopAutoScan(true);
        refreshRuleSources();
        apply();
    }
}

void KeepAwakeModule::bindHotkeys()
{
    HotkeyBinder *keys = m_options.hotkeys;
    if (!keys || !m_ctx)
        return;
    SettingsStore &settings = m_ctx->settings();
    QPointer<KeepAwakeModule> weak(this);
    keys->bind(u"keepAwakeLid"_s, settings.value(Keys::keepAwakeLidHotkey), [weak] {
        if (weak)
            weak->toggleStay();
    });
    keys->bind(u"keepAwakeAuto"_s, settings.value(Keys::keepAwakeAutoHotkey), [weak] {
        if (weak)
            weak->toggleAuto();
    });
    keys->bind(u"keepAwakeStop"_s, settings.value(Keys::keepAwakeStopHotkey), [weak] {
        if (weak)
            weak->stopAll();
    });
    if (StepAwayFeature *away = m_stepAway.get())
        keys->bind(u"away"_s, settings.value(Keys::awayHotkey), [away] { away->request(); });
}

void KeepAwakeModule::unbindHotkeys()
{
    if (HotkeyBinder *keys = m_options.hotkeys) {
        for (const QString &id : {u"keepAwakeLid"_s, u"keepAwakeAuto"_s, u"keepAwakeStop"_s, u"away"_s})
            keys->unbind(id);
    }
}

void KeepAwakeModule::toggleStay()
{
    if (m_stay)
        endStay(u"manual"_s);
    else
        beginStayFromHotkey();
}

void KeepAwakeModule::toggleAuto()
{
    setAuto(!m_autoEnabled, true);
}

// MARK: - System events

void KeepAwakeModule::settingsChanged()
{
    if (!m_ctx)
        return;
    SettingsStore &settings = m_ctx->settings();
    const LidChoice stored = settings.value(Keys::keepAwakeLidChoice);
    if (stored != m_choice)
        setLidChoice(stored);
    const KeepAwakeRules rules = settings.value(Keys::keepAwakeRules);
    if (rules != m_rules) {
        m_rules = rules;
        refreshRuleSources();
    }
    apply();
}

void KeepAwakeModule::evaluateRules()
{
    if (!m_ctx)
        return;
    const QSet<KeepAwakeRules::Source> sources = m_rules.sources(m_autoEnabled, m_awayHolding);
    KeepAwakeRuleInputs in;
    in.agents = m_agentsState;
    if (sources.contains(KeepAwakeRules::Source::apps))
        in.runningApps = m_ruleWatcher->runningWatchedApps();
    if (sources.contains(KeepAwakeRules::Source::displays))
        in.externalDisplay = events()->externalDisplayConnected();
    if (sources.contains(KeepAwakeRules::Source::powerSource)) {
        const BatteryReading battery = readBatteryState(*power());
        in.onPower = battery.onAC;
        const ThermalLevel thermal = ThermalLevels::fromSystemState(events()->thermalState());
        const GuardrailPolicy policy = m_ctx->settings().value(Keys::keepAwakeGuardrails);
        in.guardStop = KeepAwakeRuleEngine::guard(thermal, battery.percent, battery.charging, battery.onAC, policy);
    }
    applyRuleState(KeepAwakeRuleEngine::evaluate(m_autoEnabled, m_rules, in));
}

void KeepAwakeModule::checkThermal()
{
    if (!m_ctx)
        return;
    if (!m_stay && !m_leaseHeld)
        return;
    const ThermalLevel level = ThermalLevels::fromSystemState(events()->thermalState());
    if (level < ThermalLevel::serious)
        m_warnedThermal = false;
    if (level >= ThermalLevel::serious && !m_warnedThermal) {
        m_warnedThermal = true;
        EventRequest event;
        event.kind = u"keepAwake.thermal"_s;
        event.moduleID = m_descriptor.id;
        event.left = EarContent::symbol(u"thermometer.high"_s);
        event.right = EarContent::text(PlatformWords::capitalized(PlatformWords::computer) + u" is hot"_s);
        event.priority = 60;
        event.tint = u"#FF9F0A"_s;
        event.title = u"Your "_s + PlatformWords::computer + u" is getting hot"_s;
        event.body = u"Keep awake stops if it gets critical. A closed lid cools less — keep it on a desk."_s;
        m_ctx->deliverEvent(event);
    }
    apply();
}

void KeepAwakeModule::logSleep()
{
    if (m_lidSleepTask) {
        m_lidSleepTask->cancel();
        m_lidSleepTask.reset();
    }
    if (PowerFacts *facts = power())
        appendLog(u"slept"_s, QString(), readBatteryState(*facts).percent);
}

void KeepAwakeModule::logWake()
{
    PowerFacts *facts = power();
    if (!facts)
        return;
    appendLog(u"woke"_s, QString(), readBatteryState(*facts).percent);
    lidChanged(readRootDomainFlag(*facts, RootDomainKey::clamshellState));
}

namespace {

QString keepAwakeModuleClock(const QDateTime &date)
{
    return ClockFormat::time(date, QTimeZone::systemTimeZone(), ClockFormat::systemUses24Hour());
}

} // namespace

void KeepAwakeModule::lidChanged(bool closed)
{
    if (closed == m_lidIsClosed)
        return;
    m_lidIsClosed = closed;
    PowerFacts *facts = power();
    const std::optional<int> percent = facts ? readBatteryState(*facts).percent : std::nullopt;
    if (!closed) {
        if (m_lidSleepTask) {
            m_lidSleepTask->cancel();
            m_lidSleepTask.reset();
        }
        appendLog(u"lidOpened"_s, QString(), percent);
        m_recap = KeepAwakeRecap::build(m_log.entries, NotchClock::now(), keepAwakeModuleClock);
    } else {
        QString holder;
        if (m_leaseHeld)
            holder = m_lastWho.value_or(m_stay ? u"Stay awake"_s : u"Work"_s);
        appendLog(u"lidClosed"_s, holder, percent);
        m_recap.reset();
        scheduleLidSleep(NotchClock::now());
    }
    apply();
}

// MARK: - Panel

void KeepAwakeModule::dismissRecap()
{
    m_recap.reset();
    apply();
}

void KeepAwakeModule::dismissSleepNote()
{
    m_sleepNote.reset();
    apply();
}

void KeepAwakeModule::refreshReadings()
{
    PowerFacts *facts = power();
    if (!facts)
        return;
    const BatteryReading battery = readBatteryState(*facts);
    Chips chips = m_chips;
    chips.battery = battery.percent;
    chips.charging = battery.charging;
    chips.onAC = battery.onAC;
    chips.hasBattery = battery.percent.has_value();
    setChips(chips);
    const bool closed = readRootDomainFlag(*facts, RootDomainKey::clamshellState);
    if (closed != m_lidIsClosed)
        lidChanged(closed);
}

QSet<QString> KeepAwakeModule::runningRuleApps() const
{
    return m_ruleWatcher ? m_ruleWatcher->runningWatchedApps() : QSet<QString>();
}

bool KeepAwakeModule::externalDisplay() const
{
    SleepEvents *watch = events();
    return watch && watch->externalDisplayConnected();
}

QString KeepAwakeModule::appName(const QString &appID) const
{
    const auto it = m_appNames.constFind(appID);
    if (it != m_appNames.constEnd())
        return *it;
    const QString name = appDisplayName(appID);
    m_appNames.insert(appID, name);
    return name;
}

void KeepAwakePreviewState::showIn(KeepAwakeModule &m) const
{
    m.m_session = session;
    m.m_choice = choice;
    m.m_autoEnabled = choice != LidChoice::sleepNormally;
    m.m_autoState = autoState;
    m.m_ruleSince = ruleSince;
    m.m_autoWorkloads = autoWorkloads;
    m.m_stay = stay;
    m.m_helper = helper;
    m.m_leaseHeld = leaseHeld;
    m.m_stopped = stopped;
    m.m_recap = recap;
    m.m_staleSleepDisabled = staleSleepDisabled;
    m.m_staleIsOurs = staleIsOurs;
    m.m_lidIsClosed = lidIsClosed;
    m.m_sleepNote = sleepNote;
    m.m_radar = radar;
    m.m_lastMessage = lastMessage;
    m.m_rules = rules;
    m.m_log = log;
    m.m_chips = KeepAwakeModule::Chips{battery, charging, onAC, temperature, battery.has_value()};
    m.publish();
}

// MARK: - NotchModule

void KeepAwakeModule::stop()
{
    tearDown();
}

QWidget *KeepAwakeModule::makeView()
{
    return new KeepAwakePanel(*this, KeepAwakeContributions::panelHost(*this));
}

QWidget *KeepAwakeModule::makeSettingsView()
{
    SettingsStore *settings = m_ctx ? &m_ctx->settings() : m_views.settings;
    if (!settings)
        return NotchModule::makeSettingsView();
    return new KeepAwakeSettingsView(*settings, this, KeepAwakeContributions::settingsHost(*this));
}

DevServerCount *KeepAwakeModule::devServers() const
{
    ModuleContext *context = m_ctx ? m_ctx : m_views.context;
    return context ? context->services().find<DevServerCount>() : nullptr;
}

void KeepAwakeModule::contribute(ModuleContributions &contributions)
{
    m_views = contributions.views();
    // Step away lives as long as the app and answers other features.
    if (m_views.context) {
        m_stepAway = std::make_unique<StepAwayFeature>(*m_views.context, m_views);
        ServiceDirectory &services = m_views.context->services();
        services.publish<StepAwayService>(m_stepAway.get());
        services.publish<AwayOutlet>(m_stepAway.get());
    }
    KeepAwakeContributions::add(*this, contributions);
}

void KeepAwakeModule::registerSnapshots() const
{
    registerKeepAwakePanelSnapshots();
    registerKeepAwakeViewSnapshots();
}

QList<PaletteAction> KeepAwakeModule::paletteActions() const
{
    QList<PaletteAction> actions;
    QPointer<KeepAwakeModule> weak(const_cast<KeepAwakeModule *>(this));
    auto item = [](const QString &id, const QString &title, const QString &symbol, const QStringList &keywords) {
        return PaletteItem{id, title, u"Keep Awake"_s, symbol, keywords, moduleID, std::nullopt};
    };
    const QList<std::pair<QString, int>> timed{{u"15 minutes"_s, 900}, {u"30 minutes"_s, 1800}, {u"1 hour"_s, 3600},
                                               {u"2 hours"_s, 7200}};
    for (const auto &entry : timed) {
        const int seconds = entry.second;
        actions.append({item(u"keepAwake.%1"_s.arg(seconds), u"Keep awake "_s + entry.first, u"cup.and.saucer.fill"_s,
                             {u"caffeinate"_s, u"sleep"_s, u"awake"_s}),
                        std::nullopt, [weak, seconds] {
                            if (weak)
                                weak->startSession(KeepAwakeMode::duration(seconds), NotchClock::now());
                        }});
    }
    const QList<std::tuple<LidChoice, QString, QString>> lid{
        {LidChoice::sleepNormally, u"Sleep normally"_s, u"moon"_s},
        {LidChoice::sleepWhenDone, u"Sleep when done"_s, u"waveform.path.ecg"_s},
        {LidChoice::stayAwake, u"Stay awake"_s, u"sun.max"_s}};
    for (const auto &[choice, words, symbol] : lid) {
        const LidChoice picked = choice;
        actions.append({item(u"keepAwake.lid."_s + enumName(picked), u"When I close the lid: "_s + words, symbol,
                             {u"lid"_s, u"clamshell"_s, u"lidrun"_s, u"auto"_s, u"agent"_s, u"claude"_s, u"sleep"_s}),
                        std::nullopt, [weak, picked] {
                            if (weak)
                                weak->setLidChoice(picked);
                        }});
    }
    actions.append({ item(u"keepAwake.indef"_s, u"Keep awake until I stop"_s, u"infinity"_s,
                         { u"caffeinate"_s, u"indefinitely"_s }),
        std::nullopt, [weak] {
            if (weak)
                weak->startSession(KeepAwakeMode::indefinite(), NotchClock::now());
        } });
    actions.append(
        { item(u"keepAwake.radar"_s, u"Awake Radar — why is my "_s + PlatformWords::computer + u" awake?"_s, u"dot.radiowaves.left.and.right"_s,
              { u"assertion"_s, u"insomnia"_s, u"sleep"_s, u"caffeinate"_s }),
            std::nullopt, [weak] {
                // The radar page starts its refresh when it is shown.
                if (weak && weak->m_ctx) {
                    if (NotchAccess *notch = weak->m_ctx->notch())
                        notch->openModule(moduleID);
                }
            } });
    actions.append({ item(u"keepAwake.off"_s, u"Allow sleep (stop everything)"_s, u"moon.zzz.fill"_s,
                         { u"caffeinate"_s, u"stop"_s }),
        std::nullopt, [weak] {
            if (weak)
                weak->stopAll();
        } });
    if (StepAwayFeature *away = m_stepAway.get()) {
        actions.append({ item(u"keepAwake.stepAway"_s, u"Step away…"_s, u"figure.walk"_s,
                             { u"step away"_s, u"leave"_s, u"away"_s, u"lock"_s, u"afk"_s }),
            std::nullopt, [away] { away->request(); } });
    }
    return actions;
}

// MARK: - App names

QString appDisplayName(const QString &bundleID)
{
    if (!bundleID.isEmpty()) {
        const QString file = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, bundleID + u".desktop"_s);
        if (!file.isEmpty()) {
            QSettings entry(file, QSettings::IniFormat);
            const QString name = entry.value(u"Desktop Entry/Name"_s).toString().trimmed();
            if (!name.isEmpty())
                return name;
        }
    }
    const QStringList parts = bundleID.split(u'.', Qt::SkipEmptyParts);
    return parts.isEmpty() ? bundleID : parts.last();
}

} // namespace quendle
