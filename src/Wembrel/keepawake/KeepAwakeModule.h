#pragma once

#include "Wembrel/app/ModuleContributions.h"
#include "Wembrel/app/NotchModule.h"
#include "Wembrel/notch/NotchScheduler.h"
#include "WembrelCore/foundation/SerialQueue.h"
#include "WembrelCore/keepawake/AwakeRadar.h"
#include "WembrelCore/keepawake/KeepAwakeLog.h"
#include "WembrelCore/keepawake/KeepAwakePlan.h"
#include "WembrelCore/keepawake/KeepAwakeRules.h"
#include "WembrelCore/keepawake/StepAwayRecords.h"
#include "WembrelCore/process/AdminRunner.h"
#include "WembrelCore/settings/ModuleCatalog.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace quendle {

class ClosedLidHelperClient;
class DevServerCount;
class StepAwayFeature;
class HotkeyBinder;
class KeepAwakeRuleWatcher;
class PowerAssertions;
class PowerFacts;
class SerialQueue;
class SleepEvents;
class WorkloadProcessSource;
struct ClosedLidHelperStatus;
struct HelperInstallPrep;

// A piece of the module's background work: it can be cancelled, and the next
// piece of a chain can wait for its end. Main thread only.
struct KeepAwakeTask {
    bool cancelled = false;
    bool finished = false;
    NotchTaskHandle pending;
    QList<std::function<void()>> waiters;

    void cancel();
    void finish();
    void whenFinished(std::function<void()> then);
};
using KeepAwakeTaskRef = std::shared_ptr<KeepAwakeTask>;

// Background work of the module (scans, radar reads) runs under this lock, so
// the module's end can wait for work in flight and keep later work from
// starting: none of it may run on into the process's exit.
struct KeepAwakeBackground {
    std::mutex lock;
    bool ended = false;

    // Runs `work` unless the module has ended; false when it did not run.
    bool run(const std::function<void()> &work)
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (ended)
            return false;
        work();
        return true;
    }
    void end()
    {
        const std::lock_guard<std::mutex> guard(lock);
        ended = true;
    }
};

// The keep-awake feature module: manual sessions, the automatic rules, the
// stay-awake lid hold with its lease at the closed-lid daemon, the safety
// stops, the power assertion and the Awake Radar. Every change ends in
// `apply`, which brings the assertion, the lease, the watches and the ear in
// line with the planner. Main thread only; `changed` tells views that the
// published state moved.
class KeepAwakeModule;

// A state to show without running the module: the snapshot catalogue and the
// view tests set the published fields directly.
struct KeepAwakePreviewState {
    std::optional<KeepAwakeSession> session;
    LidChoice choice = LidChoice::sleepWhenDone;
    KeepAwakeRuleState autoState;
    std::optional<QDateTime> ruleSince;
    QList<Workload> autoWorkloads;
    std::optional<StayHold> stay;
    HelperState helper = HelperState::notInstalled;
    bool leaseHeld = false;
    std::optional<KeepAwakeStop> stopped;
    std::optional<KeepAwakeRecap> recap;
    bool staleSleepDisabled = false;
    bool staleIsOurs = false;
    bool lidIsClosed = false;
    std::optional<QString> sleepNote;
    QList<AwakeRadar::Row> radar;
    std::optional<QString> lastMessage;
    KeepAwakeRules rules;
    KeepAwakeLog log;
    // Battery, charging, on AC, temperature, has battery.
    std::optional<int> battery = 82;
    bool charging = false;
    bool onAC = false;
    std::optional<double> temperature;

    void showIn(KeepAwakeModule &module) const;
};

class KeepAwakeModule : public QObject, public NotchModule {
    Q_OBJECT
public:
    static inline const QString moduleID = QStringLiteral("keepAwake");
    static inline const QString earID = QStringLiteral("keepAwake.session");
    static inline const QString assertionName = QStringLiteral("Quendle Keep Awake");
    static inline const QString logFileName = QStringLiteral("keepawake-log.json");

    struct Options {
        // Where keepawake-log.json lives.
        QString dataFolder;
        // Timers of the module; none: Qt timers on the main thread.
        NotchScheduler *scheduler = nullptr;
        // The global hot keys; none: the module binds no keys.
        HotkeyBinder *hotkeys = nullptr;
        // The process table the workload scan reads; none: /proc.
        std::shared_ptr<WorkloadProcessSource> processes;
        // Runs a scan off the main thread; none: the serial queue "com.quendle.keepawake.auto".
        std::function<void(std::function<void()>)> scanQueue;
        // Runs an administrator command; none: AdminRunner::run with the platform's command runner.
        std::function<void(const AdminRunner::Command &, QObject *, std::function<void(const AdminRunner::Answer &)>)>
            adminRun;
        // Checks the helper files this build ships; none: the files next to the app.
        std::function<HelperInstallPrep()> prepareInstall;
        // Whether a process is alive; none: /proc.
        std::function<bool(qint32)> processAlive;
    };

    // Power and temperature readings for the panel's hero chips.
    struct Chips {
        std::optional<int> battery;
        bool charging = false;
        bool onAC = true;
        std::optional<double> temperature;
        bool hasBattery = false;
        friend bool operator==(const Chips &, const Chips &) = default;
    };

    KeepAwakeModule();
    explicit KeepAwakeModule(Options options);
    ~KeepAwakeModule() override;

    // NotchModule
    ModuleDescriptor descriptor() const override { return m_descriptor; }
    std::optional<ModuleStartError> start(ModuleContext &context) override;
    void stop() override;
    QWidget *makeView() override;
    QWidget *makeSettingsView() override;
    QList<PaletteAction> paletteActions() const override;

    // Adds the module's pages, section height, Home chip and Step away, and
    // offers Step away to other features.
    void contribute(ModuleContributions &contributions) override;
    void registerSnapshots() const override;

    // Step away, built when the app is composed; none in a module on its own.
    StepAwayFeature *stepAway() const { return m_stepAway.get(); }
    // The views' context handed over at composition.
    const ViewContext &views() const { return m_views; }
    // The dev-server feature's count while it offers one; none: not built in.
    DevServerCount *devServers() const;

    // Manual sessions and modes.
    void startSession(const KeepAwakeMode &mode, const QDateTime &startedAt);
    void stopSession();
    void stopAll();
    void endStay(const QString &reason);
    void setAuto(bool enabled, bool viaLidChoice);
    void setStepAwayLid(bool on);
    void setAwayHolding(bool on);
    void setLidChoice(LidChoice choice);
    void setRules(const KeepAwakeRules &rules);
    bool beginStayFromHotkey();
    void resume();

    // The closed-lid helper.
    void refreshHelper(bool force, std::function<void()> done = {});
    void installHelper();
    void removeHelper(std::function<void(const AdminRunner::Result &)> done = {});
    void restoreSleep();
    void letLidSleep(const std::optional<QDateTime> &closedAt, bool force);
    void setRadarActive(bool on);

    // Hot-key handlers.
    void toggleStay();
    void toggleAuto();

    bool ruleHolding() const;
    // The machine's heat as the system reports it; nominal while stopped.
    ThermalLevel thermal() const;
    std::optional<QString> holderName() const;
    KeepAwakeInputs inputs() const;
    QList<AwakeRadar::Row> radarRows() const;
    std::optional<StopReason> guardrailCheck() const;
    bool lidShouldSleep() const;

    // Published state.
    bool isRunning() const { return m_ctx != nullptr; }
    const std::optional<KeepAwakeSession> &session() const { return m_session; }
    LidChoice choice() const { return m_choice; }
    bool autoEnabled() const { return m_autoEnabled; }
    const QHash<QString, int> &workGroups() const { return m_workGroups; }
    bool autoHolding() const { return m_autoHolding; }
    const KeepAwakeRules &rules() const { return m_rules; }
    const KeepAwakeRuleState &autoState() const { return m_autoState; }
    const std::optional<QDateTime> &autoGraceUntil() const { return m_autoGraceUntil; }
    const std::optional<StayHold> &stay() const { return m_stay; }
    HelperState helper() const { return m_helper; }
    bool leaseHeld() const { return m_leaseHeld; }
    bool leaseWanted() const { return m_leaseWanted; }
    bool leaseBlocked() const { return m_leaseBlocked; }
    const std::optional<KeepAwakeStop> &stopped() const { return m_stopped; }
    const std::optional<KeepAwakeRecap> &recap() const { return m_recap; }
    bool staleSleepDisabled() const { return m_staleSleepDisabled; }
    bool staleIsOurs() const { return m_staleIsOurs; }
    bool lidIsClosed() const { return m_lidIsClosed; }
    const std::optional<QString> &sleepNote() const { return m_sleepNote; }
    bool awayHolding() const { return m_awayHolding; }
    const StepAwayLid &stepAwayLid() const { return m_stepAwayLid; }
    const QList<AwakeRadar::Row> &radar() const { return m_radar; }
    const Chips &chips() const { return m_chips; }
    void setChips(const Chips &chips);
    const KeepAwakeLog &log() const { return m_log; }
    const std::optional<QString> &lastMessage() const { return m_lastMessage; }
    AssertionKind assertionKind() const { return m_assertionKind; }
    const QList<Workload> &autoWorkloads() const { return m_autoWorkloads; }
    double tickInterval() const { return m_tickInterval; }
    const std::optional<KeepAwakeEar> &lastEar() const { return m_lastEar; }
    const std::optional<QString> &lastWho() const { return m_lastWho; }
    double grace() const;

    // The panel's part: it dismisses the recap and the sleep note, polls the
    // power and lid readings while shown, and asks for the rules' running apps.
    void dismissRecap();
    void dismissSleepNote();
    void refreshReadings();
    QSet<QString> runningRuleApps() const;
    bool externalDisplay() const;
    QString appName(const QString &appID) const;

    // One pass of the session ticker; public for the views' refresh.
    void tickOnce();
    // One automatic pass with the scanned workloads.
    void autoPass(const QList<Workload> &scanned);
    // The lid closed or opened.
    void lidChanged(bool closed);
    void evaluateRules();
    void checkThermal();

signals:
    void changed();
    // The automatic rules let go because the work is done.
    void workFinished();

private:
    friend class KeepAwakeModuleTestAccess;
    friend struct KeepAwakePreviewState;

    // Start-up and settings.
    void restoreStay();
    void settingsChanged();
    void persistSession();
    void setSession(std::optional<KeepAwakeSession> session);
    void appendLog(const QString &event, const QString &reason, std::optional<int> battery = std::nullopt,
                   std::optional<QDateTime> date = std::nullopt);
    void logSleep();
    void logWake();
    void startupSleepCheck();
    void bindHotkeys();
    void unbindHotkeys();
    QString logPath() const;

    // The plan.
    void apply();
    void setAssertion(AssertionKind kind);
    void tearDown();
    void refreshTicker();
    void tickPass();
    void startThermalWatch();
    void guardStop(const StopCause &cause);
    void deliverStop(const StopCause &cause);

    // Automatic rules.
    void refreshRuleSources();
    void startAutoScan();
    void stopAutoScan(bool keepWorkloads);
    void scheduleScan(qint64 generation, double delay);
    void updateWorkGroups();
    void applyRuleState(const KeepAwakeRuleState &state);
    std::optional<QString> reasonName(const KeepAwakeReason &reason) const;
    void workDone();

    // Stay hold and lid sleep.
    void startStay(bool byAway);
    void dropStay(const QString &reason);
    void scheduleLidSleep(const QDateTime &closedAt);
    double stayDuration() const;

    // The lease.
    std::optional<QDateTime> holdDeadline() const;
    void setLeaseWanted(bool wanted);
    void startRenewing();
    void leaseLost(const std::optional<ClosedLidHelperStatus> &status, bool afterRenew);
    void askWithRetry(const std::function<bool()> &keepGoing,
                      std::function<void(std::function<void(std::optional<ClosedLidHelperStatus>)>)> operation,
                      std::function<void(std::optional<ClosedLidHelperStatus>)> done);
    void scheduleHelperProbe();
    void allowSleepTask(const std::optional<QDateTime> &closedAt);
    void restoreSleepTask();
    void installFinished(const AdminRunner::Answer &answer, HelperState previous);

    KeepAwakeTaskRef after(double seconds, std::function<void()> action);

    NotchScheduler &scheduler() const { return *m_scheduler; }
    ClosedLidHelperClient *client() const;
    PowerAssertions *assertions() const;
    SleepEvents *events() const;
    PowerFacts *power() const;
    void publish() { emit changed(); }

    Options m_options;
    std::unique_ptr<NotchScheduler> m_ownScheduler;
    NotchScheduler *m_scheduler = nullptr;

    ModuleDescriptor m_descriptor;
    std::optional<KeepAwakeSession> m_session;
    LidChoice m_choice = LidChoice::sleepWhenDone;
    bool m_autoEnabled = false;
    QList<Workload> m_autoWorkloads;
    QHash<QString, int> m_workGroups;
    bool m_autoHolding = false;
    KeepAwakeRules m_rules;
    KeepAwakeRuleState m_autoState;
    std::optional<QDateTime> m_autoGraceUntil;
    std::optional<StayHold> m_stay;
    HelperState m_helper = HelperState::unknown;
    bool m_leaseHeld = false;
    std::optional<KeepAwakeStop> m_stopped;
    std::optional<KeepAwakeRecap> m_recap;
    bool m_staleSleepDisabled = false;
    bool m_staleIsOurs = false;
    bool m_lidIsClosed = false;
    std::optional<QString> m_sleepNote;
    bool m_awayHolding = false;
    StepAwayLid m_stepAwayLid;
    QList<AwakeRadar::Row> m_radar;
    Chips m_chips;
    KeepAwakeLog m_log;
    bool m_logWritable = true;
    std::optional<QString> m_lastMessage;
    QList<Workload> m_lastScan;
    AgentCPUActivity m_agentActivity;
    std::optional<QDateTime> m_autoHoldSince;
    quint32 m_assertion = 0;
    AssertionKind m_assertionKind = AssertionKind::none;
    ModuleContext *m_ctx = nullptr;
    NotchTaskHandle m_tick;
    bool m_ticking = false;
    bool m_tickAgain = false;
    double m_tickInterval = 0;
    bool m_lastYields = false;
    NotchTaskHandle m_guardTask;
    // The scan runs while this is set; its generation drops results of an older scan.
    bool m_autoTimer = false;
    WorkGeneration m_scanGeneration;
    NotchTaskHandle m_scanPending;
    std::shared_ptr<KeepAwakeBackground> m_background = std::make_shared<KeepAwakeBackground>();
    std::shared_ptr<WorkloadScanner> m_workloadScanner;
    std::shared_ptr<WorkloadProcessSource> m_processes;
    AutoModeController m_autoController = AutoModeController::withGrace(180);
    std::optional<KeepAwakeEar> m_lastEar;
    QDateTime m_createdAt;
    std::unique_ptr<KeepAwakeRuleWatcher> m_ruleWatcher;
    std::optional<QString> m_loggedHold;
    mutable QHash<QString, QString> m_appNames;
    KeepAwakeAgents m_agentsState;
    QMetaObject::Connection m_settingsSub;
    NotchTaskHandle m_settingsDebounce;
    bool m_warnedThermal = false;
    std::optional<QDateTime> m_ruleSince;
    std::optional<QString> m_lastWho;
    bool m_stayByAway = false;
    bool m_leaseWanted = false;
    std::optional<QDateTime> m_leaseStartedAt;
    bool m_leaseBlocked = false;
    KeepAwakeTaskRef m_leaseChain;
    KeepAwakeTaskRef m_lidSleepTask;
    std::optional<QDateTime> m_sleepFixAt;
    NotchTaskHandle m_renewTask;
    std::optional<QDateTime> m_lastHelperCheck;
    KeepAwakeTaskRef m_probeTask;
    int m_probeFailures = 0;
    KeepAwakeTaskRef m_radarTask;
    ViewContext m_views;
    // Last, so it goes first: it links back to the module.
    std::unique_ptr<StepAwayFeature> m_stepAway;
};

// The display name of an application by its id (a desktop file id on Linux):
// the desktop entry's name, else the id's last dot-separated part.
QString appDisplayName(const QString &bundleID);

} // namespace quendle
