#pragma once

#include "Wembrel/agents/AgentAskCenter.h"
#include "Wembrel/ai/AILimits.h"
#include "Wembrel/ai/HistoryView.h"
#include "Wembrel/ai/RestartCard.h"
#include "Wembrel/app/EventDelivery.h"
#include "Wembrel/ai/AgentTurns.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/app/ModuleContributions.h"
#include "Wembrel/app/NotchModule.h"
#include "Wembrel/notch/NotchScheduler.h"
#include "WembrelCore/agents/AgentActivity.h"
#include "WembrelCore/agents/AgentHistoryBuilder.h"
#include "WembrelCore/agents/AgentKind.h"
#include "WembrelCore/agents/AgentSessionGroups.h"
#include "WembrelCore/agents/AgentTimeline.h"
#include "WembrelCore/agents/PriceTable.h"
#include "WembrelCore/agents/RestartRule.h"
#include "WembrelCore/agents/UsageHeatmap.h"
#include "WembrelCore/agents/UsageIndexer.h"
#include "WembrelCore/events/ClaudeHookInbox.h"
#include "WembrelCore/foundation/SaveDebounce.h"
#include "WembrelCore/foundation/SerialQueue.h"
#include "WembrelCore/integrations/IntegrationRecords.h"
#include "WembrelCore/settings/ModuleCatalog.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class QFileSystemWatcher;
class QTimer;

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace quendle {

class ModuleContext;
class WorkloadProcessSource;
struct EventRequest;
struct Workload;

// The coding-agent feature module: follows every transcript the index reports
// through working, finished and waiting, keeps the session timeline, raises the
// waiting and finished notices and shows the working ear. Main thread; slow
// work (the process scan) runs on the module's work queue and comes back here.
class AIModule : public QObject, public NotchModule, public AgentTurns {
    Q_OBJECT
public:
    static inline const QString moduleID = QStringLiteral("ai");
    static inline const QString workingEarID = QStringLiteral("ai.working");

    struct Options {
        // Where agent-sessions.json and the limits' files live.
        QString dataFolder;
        // The user's home folder (the Claude Code versions folder lies under it).
        QString home;
        // Timers of the module; none: Qt timers on the main thread.
        NotchScheduler *scheduler = nullptr;
        // The process table of the agent scan; none: /proc.
        std::shared_ptr<WorkloadProcessSource> processes;
        // Runs file and process work off the main thread; none: the serial queue "com.quendle.ai".
        std::function<void(std::function<void()>)> workQueue;
        // The transcript roots (Claude Code projects, Codex sessions); none: the agents' defaults under `home`.
        std::optional<std::pair<QString, QString>> transcriptRoots;
        // Seconds before the first indexing pass (the launch settle period).
        double firstIndexDelay = 6;
        // Where the module's events go; none: the module context's delivery.
        std::function<void(const EventRequest &)> deliver;
        // The usage limits' environment; its data folder defaults to `dataFolder`.
        AILimits::Environment limits;
    };

    // A session working right now; `id` is its transcript path.
    struct LiveSession {
        QString id;
        AgentKind agent = AgentKind::claudeCode;
        QString project;
        QDateTime since;
        friend bool operator==(const LiveSession &, const LiveSession &) = default;
    };

    // A running coding agent and the last component of its working folder.
    struct AliveAgent {
        AgentKind agent = AgentKind::claudeCode;
        std::optional<QString> project;
        friend bool operator==(const AliveAgent &, const AliveAgent &) = default;
    };

    // The usage figures of the usage view.
    struct Snapshot {
        UsageSummary today;
        UsageSummary week;
        UsageSummary month;
        QMap<AgentKind, UsageSummary> byAgentToday;
        QList<DailyUsage> daily;
        int streak = 0;
        std::optional<UsageHeatmap> heatmap;
        UsageIndexer::Stats stats;
        bool indexing = true;
        friend bool operator==(const Snapshot &, const Snapshot &) = default;
    };

    AIModule();
    explicit AIModule(Options options);
    ~AIModule() override;

    // NotchModule
    ModuleDescriptor descriptor() const override { return m_descriptor; }
    std::optional<ModuleStartError> start(ModuleContext &context) override;
    void stop() override;
    QWidget *makeView() override;
    QList<PaletteAction> paletteActions() const override;
    // Adds the session and approval pages, the section's height and the
    // panel's host; offers agent activity to other features.
    void contribute(ModuleContributions &contributions) override;
    void registerSnapshots() const override;
    // The views' context handed over at composition.
    const ViewContext &views() const { return m_views; }

    // Published state read by the AI views.
    const QList<LiveSession> &live() const { return m_live; }
    const AgentTimeline &timeline() const { return m_timeline; }
    const Snapshot &snapshot() const { return m_snapshot; }
    AILimits &limits() { return *m_limits; }
    const QSet<AliveAgent> &aliveAgents() const { return m_aliveAgents; }
    std::optional<QString> workingLabel() const { return m_workingLabel; }
    qint64 generation() const { return m_generation.current(); }
    bool tickRunning() const { return m_tick != nullptr; }
    bool running() const { return m_ctx != nullptr; }
    // The transcripts the live tracking follows.
    QStringList trackedTranscripts() const { return m_lastWrites.keys(); }

    // Transcripts whose change the index has just taken in: each becomes (or
    // stays) tracked with `now` as its last write; then one live pass runs and
    // the tick loop starts when none runs.
    void applyIndexed(const QHash<QString, UsageIndexer::SessionFile> &changed, const QDateTime &now);

    // One pass of the live tracking; true while anything of an enabled agent is
    // working, finished or waiting.
    bool liveTick();
    // Starts the 5-second loop of live passes unless one runs.
    void ensureTick();
    // Starts a background process scan when the last one is more than 10 s old.
    void refreshAliveAgents(const QDateTime &now);
    // The enabled agents of the "ai.agents" setting; none without a context.
    QSet<AgentKind> enabledAgents() const;

    // The running Claude Code and Codex processes of the current user and their projects.
    static QSet<AliveAgent> detectAliveAgents(WorkloadProcessSource &processes, const QString &home);

    // A Codex turn that finished, from the tool's notify file.
    struct CodexTurn {
        QString project;
        friend bool operator==(const CodexTurn &, const CodexTurn &) = default;
    };
    // One inbox file of the module's, parsed: a Claude Code hook event or a finished Codex turn.
    using InboxItem = std::variant<ClaudeHookItem, CodexTurn>;
    // One inbox item: timeline state and, within the inbox's rate limit, its alert.
    void handleInboxItem(const InboxItem &item);

    // Usage index: the first pass runs after the launch settle period; then
    // the transcript folders are watched and each change is indexed on the work queue.
    UsageIndexer *indexer() const { return m_indexer.get(); }
    bool indexDirty() const { return m_dirty; }
    // Indexes the given transcripts on the work queue and applies what changed.
    void transcriptsChanged(const QStringList &paths);
    // Writes the usage index on the work queue when it has unsaved changes.
    void flushIndex();
    QStringList watchedTranscriptPaths() const;

    // Usage snapshot: computed only while a view shows figures or the resting ear shows AI tokens.
    void addViewer(const QString &token);
    void removeViewer(const QString &token) { m_viewers.remove(token); }
    void schedulePublish();
    void refreshSnapshot();
    bool restingEarShowsTokens() const;
    PriceTable priceTable() const;
    static Snapshot computeSnapshot(UsageIndexer &indexer, const QSet<AgentKind> &agents, const PriceTable &prices,
                                    const QDateTime &now, const QTimeZone &calendar);

    // MARK: Step feeds, session lookup, transcript action, history (AIModuleFeeds.cpp)

    // Step feeds exist only while a view shows steps: the first viewer switches the
    // index's step tracking on and back-fills the listed sessions, the last one off.
    const QHash<QString, SessionSteps> &steps() const { return m_steps; }
    void setStepViewer(const QString &token, bool on);
    QSet<QString> stepSessionIDs() const;
    QSet<QString> missingStepIDs(const QString &id) const;
    void applyBackfilledSteps(const QHash<QString, SessionSteps> &result);
    // The session open in the detail page.
    void setSelected(const std::optional<QString> &id) { m_selected = id; }

    // A timeline session, else one only the history still knows.
    std::optional<AgentTimeline::Session> session(const QString &id) const;
    // Opens the folder of the session's transcript in the file manager.
    void showTranscript(const QString &id);

    // History of the last 7 (or 30) days, built only while it is on screen.
    const QList<AgentHistoryEntry> &history() const { return m_history; }
    bool historyLoaded() const { return m_historyLoaded; }
    bool historyHasOlder() const { return m_historyHasOlder; }
    bool historyOlder() const { return m_historyOlder; }
    void setHistoryOlder(bool older);
    AgentHistory::Filter historyFilter() const { return m_historyFilter; }
    void setHistoryFilter(AgentHistory::Filter filter);
    void historyFilterChanged(AgentHistory::Filter previous);
    bool historyVisible() const { return m_historyVisible; }
    // Shown: reloads the history; hidden: cancels a pending refresh.
    void setHistoryVisible(bool visible);
    void reloadHistory();
    void scheduleHistoryRefresh();
    bool historyRefreshPending() const { return m_historyLoad != nullptr; }

    // What the history page and the restart card read of the module.
    AgentHistoryState historyViewState() const;
    QList<AgentHistory::Group> historyGroups() const;
    AgentHistoryCallbacks historyCallbacks();
    AgentRestartState restartViewState() const;

    // Writes the timeline now (cancelling a pending save); nothing before it was loaded.
    void saveTimeline();

    // Set by the hook handling once the agent's own hooks report finishes.
    bool claudeStopHookSeen = false;
    bool codexNotifySeen = false;

    // MARK: Session timeline, restart check and session actions (AIModuleSessions.cpp)

    // The sessions a reboot cut off, offered for resuming.
    struct RestartCard {
        QDateTime boot;
        QStringList ids;
        QHash<QString, QDateTime> last;
        friend bool operator==(const RestartCard &, const RestartCard &) = default;
    };

    // Starts a terminal program detached; none: QProcess. Tests record the argv.
    std::function<bool(const QString &program, const QStringList &arguments, const QString &folder)> startTerminal;
    // A program on the search path, empty when absent; none: QStandardPaths.
    std::function<QString(const QString &name)> findExecutable;
    // Puts text on the clipboard; none: the application's clipboard.
    std::function<void(const QString &text)> copyText;

    const std::optional<RestartCard> &restart() const { return m_restart; }
    const QSet<QString> &resumed() const { return m_resumed; }
    const std::optional<QString> &copied() const { return m_copied; }
    const std::optional<QString> &selected() const { return m_selected; }
    const std::optional<QString> &lastMessage() const { return m_lastMessage; }
    const QString &historyQuery() const { return m_historyQuery; }
    AIChip chip() const { return m_chip; }
    const QList<AgentTimeline::Session> &restartCandidates() const { return m_restartCandidates; }
    bool restartChecked() const { return m_restartChecked; }

    static bool removeTimelineFile(const QString &dataFolder);
    void clearTimeline();
    void clearFinished();
    // The first half of the restart check, once per run after the first index pass.
    void checkRestart(std::shared_ptr<UsageIndexer> indexer);
    void collectRestartActivity(std::shared_ptr<UsageIndexer> indexer, const RestartRule::Check &check);
    void publishRestartCard(const RestartRule::Check &check, const QHash<QString, QDateTime> &last);
    QList<AgentTimeline::Session> restartSessions() const;
    void resume(const QString &agent, const QString &id, const std::optional<QString> &folder);
    void resumeAll();
    void dismissRestartCard();
    void copyResumeCommand(const QString &agent, const QString &id, const std::optional<QString> &folder);
    void openSession(const QString &id);
    void hideFromHistory(const QString &id);
    // Opens a session's working folder in the file manager.
    void openFolder(const QString &path);
    void focusSession(const QString &id, const std::optional<QString> &app);
    void setHistoryQuery(const QString &text);
    void showChip(AIChip chip);
    void chipChanged(AIChip previous);
    // AgentTurns
    std::optional<bool> agentTurnActive(const Workload &workload) const override;
    QSet<QString> runningAgentKeys() override;
    void showMessage(const QString &text);
    static bool folderExists(const QString &path);

    // MARK: Approval requests (AIModuleAsks.cpp)

    // The approval centre the module drives; the process-wide one unless a test gives its own.
    void setAskCenter(AgentAskCenter *center) { m_askCenter = center; }
    AgentAskCenter &askCenter() const { return m_askCenter ? *m_askCenter : AgentAskCenter::shared(); }
    // The buttons of a request's alert card; they answer through `center`, never through the module.
    static QList<CardAction> askActions(const AgentAskCenter::Pending &pending, AgentAskCenter &center);
    static void answerAskOption(AgentAskCenter &center, const QString &id, const QList<AskQuestion> &questions,
                                const QString &label);
    // Switches the centre on while answers from the notch are wanted, else off.
    void wireAgentAsk();
    void askAdded(const AgentAskCenter::Pending &pending);
    void askResolved(const AgentAskCenter::Pending &pending, const AgentAskCenter::Outcome &outcome);
    // The ear that counts waiting requests; also run when the pet's messages change.
    void refreshAskEar();

signals:
    void liveChanged();
    void timelineChanged();
    void snapshotChanged();
    void stepsChanged();
    void historyChanged();
    // The restart card, the resumed set, the copied mark, the message, the chip or the query changed.
    void sessionStateChanged();

private:
    struct Derived {
        QString project;
        std::optional<QString> branch;
        std::optional<QString> folder;
        bool hooksAuthoritative = false;
    };
    void recordTimeline(const QString &path, AgentKind agent, const Derived &derived, AgentTimeline::State state,
                        const QDateTime &at);
    void raiseNotices(const QString &path, AgentKind agent, const QString &project, const AgentPhase &change);
    void updateWorkingEar(const QList<LiveSession> &sorted, const QDateTime &now);
    void removeWorkingEar();
    void tickStep();
    // The module takes the Claude Code and Codex files of the context's inbox while it runs.
    void registerInbox();
    void unregisterInbox();
    bool allowHookAlert(const QString &key);
    void recordHook(const QString &sessionID, const QString &agent, const QString &project,
                    const std::optional<QString> &app, const std::optional<QString> &tty, AgentTimeline::State state);
    QString hookSessionID(const std::optional<QString> &session, const QString &agent, const QString &project) const;
    void handleClaudeHook(const ClaudeHookItem &item);
    void handleCodexTurn(const CodexTurn &turn);
    void deliver(const EventRequest &event);
    void scheduleIndexPass();
    void installIndexer(std::shared_ptr<UsageIndexer> indexer);
    void watchTranscriptRoot(const QString &root, int depth);
    void watchTranscriptFolder(const QString &folder, int depth);
    void transcriptFolderChanged(const QString &folder);
    void scheduleIndexSave();
    void scheduleTimelineSave();
    void loadTimeline();
    double stuckAfterSeconds() const;
    void requestStepBackfill(bool all);
    void applyHistory(const AgentHistoryBuilder::Result &result);
    void revealTranscript(const std::optional<QString> &path);

    Options m_options;
    ModuleDescriptor m_descriptor;
    std::unique_ptr<NotchScheduler> m_ownScheduler;
    NotchScheduler *m_scheduler = nullptr;
    std::unique_ptr<AILimits> m_limits;
    ModuleContext *m_ctx = nullptr;
    // Advanced at start and stop: work of an earlier run delivers nothing.
    WorkGeneration m_generation;

    QList<LiveSession> m_live;
    AgentTimeline m_timeline;
    bool m_timelineLoaded = false;
    bool m_timelineWritable = true;
    NotchTaskHandle m_timelineSave;
    // 2 s after the last change, and within 10 s of the first unsaved one.
    SaveDebounce m_timelineDebounce{2000, 10000};

    QHash<QString, AgentActivity> m_activities;
    QHash<QString, QDateTime> m_lastWrites;
    QHash<QString, UsageIndexer::SessionFile> m_files;
    QSet<AliveAgent> m_aliveAgents;
    QDateTime m_aliveCheckedAt;
    std::optional<QString> m_workingLabel;
    NotchTaskHandle m_tick;
    QTimer *m_hookSettingsDebounce = nullptr;
    QMetaObject::Connection m_hookSettingSub;
    std::shared_ptr<UsageIndexer> m_indexer;
    QFileSystemWatcher *m_watcher = nullptr;
    bool m_dirty = false;
    NotchTaskHandle m_saveTask;
    Snapshot m_snapshot;
    QSet<QString> m_viewers;
    bool m_publishPending = false;
    QDateTime m_lastPublish;
    // Step feeds and history (AIModuleFeeds.cpp).
    QSet<QString> m_stepViewers;
    QHash<QString, SessionSteps> m_steps;
    bool m_historyOlder = false;
    QList<AgentHistoryEntry> m_history;
    bool m_historyLoaded = false;
    bool m_historyHasOlder = false;
    AgentHistory::Filter m_historyFilter = AgentHistory::Filter::all;
    bool m_historyVisible = false;
    NotchTaskHandle m_historyLoad;
    std::shared_ptr<HistoryMetaCache> m_historyMeta = std::make_shared<HistoryMetaCache>();

    // Session actions and the restart card (AIModuleSessions.cpp).
    void contentChanged() const;
    void clearMessage();
    std::optional<RestartCard> m_restart;
    QSet<QString> m_resumed;
    std::optional<QString> m_copied;
    std::optional<QString> m_selected;
    std::optional<QString> m_lastMessage;
    NotchTaskHandle m_messageClear;
    QString m_historyQuery;
    AIChip m_chip = AIChip::sessions;
    QList<AgentTimeline::Session> m_restartCandidates;
    bool m_restartChecked = false;

    // Approval requests (AIModuleAsks.cpp).
    AgentAskCenter *m_askCenter = nullptr;

    // What the app lent at composition.
    ViewContext m_views;
    // A service another feature offers, while it does; reached through the
    // running context, else the one lent at composition.
    template <typename T> T *service() const
    {
        ModuleContext *context = m_ctx ? m_ctx : m_views.context;
        return context ? context->services().template find<T>() : nullptr;
    }
    NotchAccess *notchAccess() const;
};

size_t qHash(const AIModule::AliveAgent &agent, size_t seed = 0);

} // namespace quendle
