#pragma once

#include "Wembrel/notch/NotchScheduler.h"
#include "WembrelCore/ears/EarContent.h"
#include "WembrelCore/keepawake/StepAwayRecords.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quendle {

class AlertCardModel;
class AwayKeepAwake;
class ModuleContext;
class SettingsStore;
class StepAwaySilencer;
class StepAwaySystem;

// Step away: locks the screen, holds the machine awake and silences it while
// the user is away, watches power, network and agents meanwhile, and sums the
// period up on return. Every decision comes from AwaySession; this performs
// its effects. Main thread only.
class AwayController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isAway READ isAway NOTIFY isAwayChanged)

public:
    // What the app around the controller provides; each may be left empty.
    struct Hooks {
        // Alert history.
        std::function<void(const QString &kind, const QString &moduleID, const QString &title, const QString &text,
                           const QDateTime &date)>
            appendHistory;
        std::function<bool()> phoneConfigured;
        // Sends off the main thread and answers on it: an error text, or none.
        std::function<void(const QString &title, const QString &body, bool direct,
                           std::function<void(std::optional<QString>)> done)>
            sendToPhone;
        // Marks the phone reminders sent since a date as done.
        std::function<void(const QDateTime &since)> completePhoneReminders;
        std::function<void(const QString &title, const QString &body, bool sound)> notify;
        std::function<void()> beep;
        std::function<bool()> paused;
        // Brings an application forward by its id; false when it is not found.
        std::function<bool(const QString &appID)> openApp;
        std::function<void()> openTerminal;
        // The shortcut's display text.
        std::function<std::optional<QString>()> hotkeyText;
        bool uses24Hour = true;
    };

    AwayController(SettingsStore &settings, StepAwaySystem &system, StepAwaySilencer &silencer,
                   NotchScheduler &scheduler, Hooks hooks, QObject *parent = nullptr);
    ~AwayController() override;

    bool isAway() const { return m_isAway; }
    const LockMethod &method() const { return m_method; }
    // Finds out again how the screen can be locked; methodChanged tells when it moved.
    void resolveMethod();
    const AwayTimeline &lastReturn() const { return m_lastReturn; }

    // Called by the keep-awake module when it starts, and with nulls when it stops:
    // the controller keeps the module by plain pointer.
    void configure(ModuleContext *context, AwayKeepAwake *keepAwake);
    // Installed by the coding-agents module: "session:" + id of the sessions running now.
    std::function<QSet<QString>()> runningAgents = [] { return QSet<QString>(); };

    // The quick entry (hot key, palette): the sheet when work holds the machine awake.
    void request();
    void begin(bool silence, bool confirmed);
    // Locks the screen without an away period.
    void lockNow();
    void showReturnDetail();
    void openKeepAwakeDetail(const QString &pageID);

    void noteFinished(const QString &session, const QString &agent, const std::optional<QString> &project);
    void noteNeedsYou(const QString &session, const QString &agent, const std::optional<QString> &project,
                      const std::optional<QString> &app);
    bool forwardEnabled(const QString &kind) const;
    void markSent(int entryID);

    // Event delivery's questions while away.
    std::optional<int> recordAway(const QString &kind, const QString &title, const QString &body, const QDateTime &at);
    bool mayForward(const QString &kind, const QString &key, const QDateTime &at);
    // Sends an event's copy; the timeline row is marked once the phone has it.
    void forwardToPhone(const QString &title, const QString &body, std::optional<int> entryID);

    void restoreAtLaunch();
    void restoreForQuit();

    AlertCardModel makeCardModel(const StepAway::Card &card, const QString &prefix, double duration) const;
    PhysicalState readPhysical() const;
    std::optional<bool> screenIsLocked() const;

    // For tests and the views: the current period's state.
    const AwaySession &session() const { return m_session; }
    const AwayTimeline &timeline() const { return m_timeline; }
    const AwayTally &tally() const { return m_tally; }
    const std::optional<StepAway::Stop> &stopped() const { return m_stopped; }
    const StepAwayPresence &presence() const { return m_presence; }
    int networkDrops() const { return m_networkDrops; }
    int droppedSeconds() const { return m_droppedSeconds; }
    bool monitoring() const { return m_monitoring; }

signals:
    void isAwayChanged();
    void methodChanged();
    void lastReturnChanged();

private:
    void perform(const AwaySession::Effects &effects);
    void applyEffect(const AwaySession::Effect &effect);
    void reportFailure(const QString &symbol, const QString &title, const QString &text,
                       std::optional<std::pair<QString, QString>> action = std::nullopt,
                       std::function<void()> handler = {});
    void showNothingRunning();
    void silenceMac();
    void postAwayEar(const EarContent &right);
    void hideAwayEar();
    void watchLock();
    void removeLockWatch();
    bool lockAttempt();
    void startLockTask();

    void startMonitoring();
    void stopMonitoring();
    void scheduleMinute();
    void minuteCheck();
    void physicalCheck();
    void networkChanged(bool up);
    void recordStop(const AwaySession::Record &record);

    void handleUnlock(bool byUser);
    void summarise(int seconds);
    void showSummary(const StepAway::Outcome &outcome, int seconds);
    void presentSummary(const AlertCardModel &model, bool waiting, std::optional<QString> app, int attempt);
    void startPresenceWatch(const QString &cardID);
    void stopPresenceWatch();
    void refreshPresence();
    void pollInput();
    void afterUnlock();
    void endAwayEffects();
    void restoreKeepAwake();
    void turnOffQuiet();
    AwayRestore::State snapshotKeepAwake() const;
    std::optional<int> batteryPercent() const;

    SettingsStore &m_settings;
    StepAwaySystem &m_system;
    StepAwaySilencer &m_silencer;
    NotchScheduler &m_scheduler;
    Hooks m_hooks;

    bool m_isAway = false;
    LockMethod m_method = LockMethod::unavailable(LockMethod::Reason::noAccessibility);
    AwayTimeline m_lastReturn;
    AwayKeepAwake *m_keepAwake = nullptr;
    ModuleContext *m_ctx = nullptr;
    AwaySession m_session = AwaySession::make(14400, true);
    bool m_lockWatch = false;
    // Set while lockNow waits for the lock notice.
    std::shared_ptr<bool> m_lockNowFlag;
    NotchTaskHandle m_lockTask;
    NotchTaskHandle m_confirmTask;
    NotchTaskHandle m_tick;
    bool m_monitoring = false;
    AwayForwarding::RateGate m_gate;
    std::optional<AwayRestore::State> m_before;
    NotchTaskHandle m_summaryTask;
    bool m_unlockedByUser = true;
    StepAwayPresence m_presence;
    std::optional<std::pair<QString, bool>> m_presenceCard;
    NotchTaskHandle m_inputPoll;
    std::optional<QDateTime> m_startedAt;
    AwayTally m_tally;
    AwayTimeline m_timeline;
    int m_networkDrops = 0;
    int m_droppedSeconds = 0;
    std::optional<QDateTime> m_downSince;
    std::optional<StepAway::Stop> m_stopped;
    std::optional<PhysicalState> m_lastPhysical;
    bool m_pathWasUp = true;
};

} // namespace quendle
