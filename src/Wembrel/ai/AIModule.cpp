#include "Wembrel/ai/AIModule.h"

#include "Wembrel/agents/AgentAskSnapshots.h"
#include "Wembrel/ai/AIContributions.h"
#include "Wembrel/ai/AILimitsViews.h"
#include "Wembrel/ai/AIPanel.h"
#include "Wembrel/ai/AISettingsView.h"
#include "Wembrel/ai/ClaudeAccountAccess.h"
#include "Wembrel/ai/UsageView.h"
#include "Wembrel/app/EventDelivery.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/events/HookInbox.h"
#include "Wembrel/modules/PlaceholderModule.h"
#include "Wembrel/platform/PlatformServices.h"
#include "Wembrel/stepaway/StepAwayService.h"
#include "WembrelCore/agents/AISummaryPolicy.h"
#include "WembrelCore/agents/AgentKeys.h"
#include "WembrelCore/agents/AgentTimelineFile.h"
#include "WembrelCore/agents/GitBranchSniffer.h"
#include "WembrelCore/ears/Activity.h"
#include "WembrelCore/events/EventRequest.h"
#include "WembrelCore/events/EventTexts.h"
#include "WembrelCore/foundation/EnumNames.h"
#include "WembrelCore/foundation/SerialQueue.h"
#include "WembrelCore/integrations/CodexNotifyHelper.h"
#include "WembrelCore/keepawake/StepAwayRecords.h"
#include "WembrelCore/keepawake/WorkloadProcessSource.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/settings/PrivateFile.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QTimer>
#include <chrono>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quendle {

namespace {

constexpr double aiModuleWorkingWindow = 20;
constexpr double aiModuleFinishAfter = 30;
constexpr double aiModuleForgetAfter = 3600;
constexpr double aiModuleTickPeriod = 5;
constexpr double aiModuleAliveScanEvery = 10;
constexpr int aiModuleNoticePriority = 70;
constexpr double aiModuleShortestNotedRun = 30;
constexpr double aiModuleIndexSaveEvery = 300;
// Transcripts written within this window are watched for appends.
constexpr qint64 aiModuleRecentTranscript = 24 * 3600;

QString aiModuleShortName(AgentKind agent)
{
    switch (agent) {
    case AgentKind::claudeCode:
        return u"Claude"_s;
    case AgentKind::codex:
        return u"Codex"_s;
    case AgentKind::cursor:
        return u"Cursor"_s;
    }
    return {};
}

QString aiModuleRawName(AgentKind agent)
{
    return enumName(agent);
}

// The ear sorts by creation time on ties; a fixed instant in the past makes
// the working ear give way to any other activity of its rank.
QDateTime aiModuleEarEpoch()
{
    return QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
}

} // namespace

size_t qHash(const AIModule::AliveAgent &agent, size_t seed)
{
    return qHashMulti(seed, int(agent.agent), agent.project.has_value(), agent.project.value_or(QString()));
}

AIModule::AIModule() : AIModule(Options{}) {}

AIModule::AIModule(Options options)
    : m_options(std::move(options))
    , m_descriptor(ModuleCatalog::descriptor(moduleID).value_or(ModuleCatalog::fallback(moduleID)))
{
    if (m_options.home.isEmpty())
        m_options.home = QDir::homePath();
    if (!m_options.scheduler) {
        m_ownScheduler = std::make_unique<QtNotchScheduler>();
        m_scheduler = m_ownScheduler.get();
    } else {
        m_scheduler = m_options.scheduler;
    }
    if (!m_options.processes)
        m_options.processes = std::make_shared<ProcWorkloadSource>();
    if (!m_options.workQueue) {
        m_options.workQueue = [](std::function<void()> work) {
            SerialQueue::named(u"com.quendle.ai"_s).async(std::move(work));
        };
    }
    AILimits::Environment limits = m_options.limits;
    if (limits.dataFolder.isEmpty())
        limits.dataFolder = m_options.dataFolder;
    if (!limits.now)
        limits.now = [] { return NotchClock::now(); };
    if (!limits.readCredential)
        limits.readCredential =
            ClaudeAccountAccess::credentialReader(m_options.home, qEnvironmentVariable("CLAUDE_CONFIG_DIR"));
    m_limits = std::make_unique<AILimits>(std::move(limits));
}

AIModule::~AIModule()
{
    if (m_tick)
        m_tick->cancel();
    if (m_timelineSave)
        m_timelineSave->cancel();
    // The approval page's opener captured the notch lent at composition; the
    // app's centre stops listening with the module that drove it.
    if (m_views.model) {
        askCenter().openPage = {};
        askCenter().stop();
    }
}

// MARK: - Lifecycle

std::optional<ModuleStartError> AIModule::start(ModuleContext &context)
{
    m_ctx = &context;
    loadTimeline();
    m_generation.advance();
    scheduleIndexPass();
    registerInbox();
    wireAgentAsk();
    m_limits->start(&context);
    // Hook settings are re-applied once a burst of settings changes has settled.
    QObject::disconnect(m_hookSettingSub);
    if (!m_hookSettingsDebounce) {
        m_hookSettingsDebounce = new QTimer(this);
        m_hookSettingsDebounce->setSingleShot(true);
        m_hookSettingsDebounce->setInterval(300);
        connect(m_hookSettingsDebounce, &QTimer::timeout, this, [this] {
            if (HookInbox *inbox = m_ctx ? m_ctx->inbox() : nullptr)
                inbox->sync();
        });
        connect(m_hookSettingsDebounce, &QTimer::timeout, this, &AIModule::wireAgentAsk);
    }
    m_hookSettingSub = connect(&context.settings(), &SettingsStore::changed, m_hookSettingsDebounce,
                               qOverload<>(&QTimer::start));
    scheduleIndexSave();
    return std::nullopt;
}

void AIModule::stop()
{
    m_generation.advance();
    delete m_watcher;
    m_watcher = nullptr;
    if (m_saveTask) {
        m_saveTask->cancel();
        m_saveTask.reset();
    }
    if (m_tick) {
        m_tick->cancel();
        m_tick.reset();
    }
    unregisterInbox();
    QObject::disconnect(m_hookSettingSub);
    // Waiting requests pass to the terminal and lose their alerts.
    askCenter().stop();
    if (m_hookSettingsDebounce)
        m_hookSettingsDebounce->stop();
    saveTimeline();
    flushIndex();
    m_limits->stop();
    if (m_ctx) {
        if (NotchAccess *notch = m_ctx->notch()) {
            notch->removeActivity(workingEarID);
            m_workingLabel.reset();
            notch->refreshLineup();
        }
    }
    m_workingLabel.reset();
    m_ctx = nullptr;
    m_indexer.reset();
    m_activities.clear();
    if (!m_live.isEmpty()) {
        m_live.clear();
        emit liveChanged();
    }
    if (!m_steps.isEmpty()) {
        m_steps.clear();
        emit stepsChanged();
    }
}

QWidget *AIModule::makeView()
{
    return new AIPanel(*this, AIPanel::withModule(*this, AIContributions::panelHost(*this)));
}

void AIModule::contribute(ModuleContributions &contributions)
{
    m_views = contributions.views();
    // Agent activity for the whole run (Step away's tally, keep-awake's agent turns).
    if (m_views.context)
        m_views.context->services().publish<AgentTurns>(this);
    AIContributions::add(*this, contributions);
}

void AIModule::registerSnapshots() const
{
    registerAILimitsSnapshots();
    registerAIViewSnapshots();
    registerAISettingsSnapshots();
    registerAgentAskSnapshots();
}

QList<PaletteAction> AIModule::paletteActions() const
{
    QPointer<AIModule> weak(const_cast<AIModule *>(this));
    PaletteItem item{u"ai.show"_s,
                     u"AI usage today"_s,
                     u"AI Agents"_s,
                     u"sparkles"_s,
                     {u"tokens"_s, u"cost"_s, u"claude"_s, u"codex"_s},
                     moduleID,
                     std::nullopt};
    return {{item, std::nullopt, [weak] {
                 if (weak && weak->m_ctx) {
                     if (NotchAccess *notch = weak->m_ctx->notch())
                         notch->openModule(moduleID);
                 }
             }}};
}

// MARK: - Timeline file

void AIModule::loadTimeline()
{
    if (m_timelineLoaded)
        return;
    m_timelineLoaded = true;
    if (m_options.dataFolder.isEmpty())
        return;
    AgentTimelineFile::Loaded loaded = AgentTimelineFile::load(m_options.dataFolder);
    m_timelineWritable = loaded.writable;
    // Sessions open at the last save may have been cut off by a reboot.
    m_restartCandidates = RestartRule::openAtLoad(loaded.timeline, NotchClock::now());
    if (!(loaded.timeline == m_timeline)) {
        m_timeline = std::move(loaded.timeline);
        emit timelineChanged();
        scheduleTimelineSave();
    }
}

void AIModule::scheduleTimelineSave()
{
    if (m_timelineSave)
        m_timelineSave->cancel();
    QPointer<AIModule> weak(this);
    m_timelineSave = m_scheduler->after(double(m_timelineDebounce.changed(NotchClock::now())) / 1000.0, [weak] {
        if (weak) {
            weak->m_timelineSave.reset();
            weak->saveTimeline();
        }
    });
}

void AIModule::saveTimeline()
{
    if (m_timelineSave) {
        m_timelineSave->cancel();
        m_timelineSave.reset();
    }
    m_timelineDebounce.saved();
    // A damaged file that could not be kept aside is never overwritten.
    if (!m_timelineLoaded || !m_timelineWritable || m_options.dataFolder.isEmpty())
        return;
    AgentTimelineFile::save(m_options.dataFolder, m_timeline, NotchClock::now());
}

// MARK: - Live tracking

QSet<AgentKind> AIModule::enabledAgents() const
{
    QSet<AgentKind> kinds;
    if (!m_ctx)
        return kinds;
    for (const QString &name : m_ctx->settings().value(Keys::aiAgents)) {
        if (const auto kind = enumFromName<AgentKind>(name))
            kinds.insert(*kind);
    }
    return kinds;
}

double AIModule::stuckAfterSeconds() const
{
    const qint64 minutes = m_ctx ? m_ctx->settings().value(Keys::aiStuckMinutes) : Keys::aiStuckMinutes.defaultValue;
    if (minutes <= 5)
        return 300;
    return double(std::min<qint64>(minutes, 120)) * 60;
}

void AIModule::applyIndexed(const QHash<QString, UsageIndexer::SessionFile> &changed, const QDateTime &now)
{
    if (m_historyVisible)
        scheduleHistoryRefresh();
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        m_lastWrites.insert(it.key(), now);
        m_files.insert(it.key(), it.value());
    }
    liveTick();
    ensureTick();
}

bool AIModule::liveTick()
{
    if (!m_ctx)
        return false;
    const QDateTime now = NotchClock::now();
    refreshAliveAgents(now);
    const double stuckAfter = stuckAfterSeconds();
    const QSet<AgentKind> enabled = enabledAgents();
    bool keepTicking = false;
    QList<LiveSession> live;

    const QHash<QString, QDateTime> writes = m_lastWrites;
    for (auto it = writes.cbegin(); it != writes.cend(); ++it) {
        const QString &path = it.key();
        const QDateTime &lastWrite = it.value();
        const auto fileIt = m_files.constFind(path);
        if (fileIt == m_files.cend())
            continue;
        const UsageIndexer::SessionFile file = fileIt.value();
        if (!enabled.contains(file.agent))
            continue;
        AgentActivity activity = m_activities.value(
            path, AgentActivity(aiModuleWorkingWindow, aiModuleFinishAfter, stuckAfter));
        const bool alive = m_aliveAgents.contains(AliveAgent{file.agent, file.project});
        const std::optional<AgentPhase> change = activity.observe(lastWrite, alive, now);
        if (activity.phase.isIdle() && lastWrite.msecsTo(now) > qint64(aiModuleForgetAfter * 1000)) {
            m_lastWrites.remove(path);
            m_files.remove(path);
            m_activities.remove(path);
            continue;
        }
        m_activities.insert(path, activity);

        Derived derived;
        derived.project = file.project.value_or(u"session"_s);
        derived.branch = GitBranchSniffer::sessionBranch(path, file.branch);
        if (AwayTally::rootSession(path) == path)
            derived.folder = file.folder;
        derived.hooksAuthoritative = (file.agent == AgentKind::claudeCode && claudeStopHookSeen)
                                     || (file.agent == AgentKind::codex && codexNotifySeen);

        if (const auto *working = std::get_if<AgentPhase::Working>(&activity.phase.value)) {
            live.append(LiveSession{path, file.agent, derived.project, working->since});
            recordTimeline(path, file.agent, derived, AgentTimeline::State::working, lastWrite);
            keepTicking = true;
        } else if (!activity.phase.isIdle()) {
            keepTicking = true;
        }
        if (change) {
            if (std::holds_alternative<AgentPhase::Finished>(change->value))
                recordTimeline(path, file.agent, derived, AgentTimeline::State::finished, now);
            else if (std::holds_alternative<AgentPhase::Stuck>(change->value))
                recordTimeline(path, file.agent, derived, AgentTimeline::State::needsYou, now);
            raiseNotices(path, file.agent, derived.project, *change);
            // A notice's card action may have stopped the module.
            if (!m_ctx)
                return false;
        }
    }

    std::stable_sort(live.begin(), live.end(),
                     [](const LiveSession &a, const LiveSession &b) { return a.since > b.since; });
    if (live != m_live) {
        m_live = live;
        emit liveChanged();
    }
    updateWorkingEar(m_live, now);
    return keepTicking;
}

void AIModule::recordTimeline(const QString &path, AgentKind agent, const Derived &derived,
                              AgentTimeline::State state, const QDateTime &at)
{
    AgentTimeline copy = m_timeline;
    const QString id = UsageIndexer::sessionID(path).left(80);
    if (!copy.record(id, agentKindTitle(agent), AgentTimeline::normalize(derived.project), std::nullopt, state, at,
                     AgentTimeline::Source::transcript, derived.hooksAuthoritative, std::nullopt, derived.branch,
                     derived.folder))
        return;
    m_timeline = std::move(copy);
    emit timelineChanged();
    scheduleTimelineSave();
}

void AIModule::raiseNotices(const QString &path, AgentKind agent, const QString &project, const AgentPhase &change)
{
    const QString display = agentKindTitle(agent);
    EventRequest event;
    event.moduleID = m_descriptor.id;
    event.priority = aiModuleNoticePriority;
    event.agent = display;
    event.project = project;
    if (std::holds_alternative<AgentPhase::Stuck>(change.value)) {
        if (auto *away = service<StepAwayService>())
            away->noteNeedsYou(AwayTally::rootSession(path), display, project);
        event.kind = u"ai.stuck"_s;
        event.left = EarContent::symbolText(u"hand.raised.fill"_s, display);
        event.right = EarContent::text(u"waiting?"_s);
        event.tint = u"#FF9F0A"_s;
        event.title = display + u" may be waiting for you"_s;
        event.body = project;
    } else if (const auto *finished = std::get_if<AgentPhase::Finished>(&change.value)) {
        if (finished->duration < aiModuleShortestNotedRun)
            return;
        // The agent's own hooks report its finishes once they have been seen.
        if ((agent == AgentKind::claudeCode && claudeStopHookSeen) || (agent == AgentKind::codex && codexNotifySeen))
            return;
        qint64 minutes = qint64(finished->duration / 60);
        if (minutes < 2)
            minutes = 1;
        if (auto *away = service<StepAwayService>())
            away->noteFinished(AwayTally::rootSession(path), display, project);
        event.kind = u"ai.finished"_s;
        event.left = EarContent::symbolText(u"checkmark.circle.fill"_s, display);
        event.right = EarContent::text(u"done · %1m"_s.arg(minutes));
        if (!m_descriptor.accentHex.isEmpty())
        event.tint = m_descriptor.accentHex;
        event.title = display + u" finished"_s;
        event.body = u"%1 · %2 min"_s.arg(project).arg(minutes);
    } else {
        return;
    }
    deliver(event);
}

void AIModule::deliver(const EventRequest &event)
{
    if (m_options.deliver)
        m_options.deliver(event);
    else if (m_ctx)
        m_ctx->deliverEvent(event);
}

void AIModule::updateWorkingEar(const QList<LiveSession> &sorted, const QDateTime &now)
{
    SettingsStore &settings = m_ctx->settings();
    if (sorted.isEmpty() || !settings.value(Keys::moduleShowsEars(m_descriptor.id))
        || !settings.alertEnabled(u"ai.working"_s)) {
        removeWorkingEar();
        return;
    }
    const LiveSession &lead = sorted.first();
    const qint64 minutes = std::max<qint64>(0, lead.since.secsTo(now) / 60);
    const QString right = minutes >= 1 ? u"%1m"_s.arg(minutes) : lead.project;
    const QString label = aiModuleRawName(lead.agent) + u"|"_s + right;
    if (m_workingLabel == label)
        return;
    m_workingLabel = label;

    QStringList detail;
    for (const QString &part : {agentKindTitle(lead.agent), lead.project,
                                minutes < 1 ? u"working"_s : u"working %1 m"_s.arg(minutes)}) {
        if (!part.isEmpty())
            detail << part;
    }
    Activity activity;
    activity.id = workingEarID;
    activity.moduleID = m_descriptor.id;
    activity.kind = u"ai.working"_s;
    activity.priority = ActivityPriority::agentWorking;
    activity.left = EarContent::symbolText(u"sparkles"_s, aiModuleShortName(lead.agent));
    activity.right = EarContent::text(right);
    activity.tintHex = m_descriptor.accentHex;
    activity.createdAt = aiModuleEarEpoch();
    activity.detail = detail.join(u" · "_s);
    m_ctx->post(activity);
}

void AIModule::removeWorkingEar()
{
    if (!m_workingLabel)
        return;
    m_workingLabel.reset();
    if (NotchAccess *notch = m_ctx ? m_ctx->notch() : nullptr) {
        notch->removeActivity(workingEarID);
        notch->refreshLineup();
    }
}

// MARK: - Tick loop and alive agents

void AIModule::ensureTick()
{
    if (m_tick)
        return;
    QPointer<AIModule> weak(this);
    m_tick = m_scheduler->after(aiModuleTickPeriod, [weak] {
        if (weak)
            weak->tickStep();
    });
}

void AIModule::tickStep()
{
    const NotchTaskHandle current = m_tick;
    if (!current || current->isCancelled())
        return;
    if (!liveTick()) {
        if (m_tick == current)
            m_tick.reset();
        return;
    }
    // Stopped during the pass: the loop ends there.
    if (m_tick != current || current->isCancelled())
        return;
    QPointer<AIModule> weak(this);
    m_tick = m_scheduler->after(aiModuleTickPeriod, [weak] {
        if (weak)
            weak->tickStep();
    });
}

void AIModule::refreshAliveAgents(const QDateTime &now)
{
    if (m_aliveCheckedAt.isValid() && m_aliveCheckedAt.msecsTo(now) <= qint64(aiModuleAliveScanEvery * 1000))
        return;
    m_aliveCheckedAt = now;
    const std::shared_ptr<WorkloadProcessSource> processes = m_options.processes;
    const QString home = m_options.home;
    m_options.workQueue(SerialQueue::delivering(
        this, nullptr, [processes, home] { return detectAliveAgents(*processes, home); },
        [this](const QSet<AliveAgent> &found) { m_aliveAgents = found; }));
}

QSet<AIModule::AliveAgent> AIModule::detectAliveAgents(WorkloadProcessSource &processes, const QString &home)
{
    static const QRegularExpression versionName(u"^[0-9]+(\\.[0-9]+)+$"_s);
    const QString versions = QDir::cleanPath(home + u"/.local/share/claude/versions"_s);
    const uint uid = processes.currentUid();
    QSet<AliveAgent> found;
    for (const qint32 pid : processes.pids()) {
        const std::optional<QString> name = processes.name(pid);
        if (!name)
            continue;
        std::optional<AgentKind> kind;
        if (*name == u"claude"_s)
            kind = AgentKind::claudeCode;
        else if (*name == u"codex"_s)
            kind = AgentKind::codex;
        else if (versionName.match(*name).hasMatch()) {
            const std::optional<QString> exe = processes.executablePath(pid);
            if (exe && QFileInfo(*exe).absolutePath() == versions)
                kind = AgentKind::claudeCode;
        }
        if (!kind)
            continue;
        // Only the user's own agents: another user's session is none of ours.
        if (processes.effectiveUid(pid) != uid)
            continue;
        std::optional<QString> project;
        if (const std::optional<QString> cwd = processes.workingFolder(pid)) {
            const QString last = QFileInfo(QDir::cleanPath(*cwd)).fileName();
            if (!last.isEmpty())
                project = last;
        }
        found.insert(AliveAgent{*kind, project});
    }
    return found;
}

// MARK: - Usage index and transcript watching

void AIModule::scheduleIndexPass()
{
    const auto roots = m_options.transcriptRoots
                           ? *m_options.transcriptRoots
                           : UsageIndexer::defaultRoots(m_options.home, [](const QString &name) -> std::optional<QString> {
                                 if (!qEnvironmentVariableIsSet(name.toUtf8().constData()))
                                     return std::nullopt;
                                 return qEnvironmentVariable(name.toUtf8().constData());
                             });
    const QString store = m_options.dataFolder.isEmpty() ? QString() : m_options.dataFolder + u"/ai-index.json"_s;
    const qint64 generation = m_generation.current();
    QPointer<AIModule> weak(this);
    m_scheduler->after(m_options.firstIndexDelay, [weak, roots, store, generation] {
        if (!weak || weak->m_generation.current() != generation)
            return;
        // A pass of an earlier start, or one that finished after stop, is dropped.
        weak->m_options.workQueue(SerialQueue::delivering(
            weak.data(), &weak->m_generation,
            [roots, store] {
                if (!store.isEmpty())
                    PrivateFile::removeStaleTemporaries(store);
                auto indexer = std::make_shared<UsageIndexer>(roots.first, roots.second, store);
                indexer->indexAll();
                return indexer;
            },
            [target = weak.data()](const std::shared_ptr<UsageIndexer> &indexer) { target->installIndexer(indexer); }));
    });
}

void AIModule::installIndexer(std::shared_ptr<UsageIndexer> indexer)
{
    if (!m_ctx)
        return;
    m_indexer = std::move(indexer);
    m_dirty = m_indexer->unsavedCount() > 0;
    delete m_watcher;
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this,
            [this](const QString &path) { transcriptsChanged({path}); });
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &AIModule::transcriptFolderChanged);
    watchTranscriptRoot(m_indexer->claudeRoot(), UsageIndexer::claudeDepth);
    watchTranscriptRoot(m_indexer->codexRoot(), UsageIndexer::codexDepth);
    refreshSnapshot();
    checkRestart(m_indexer);
}

void AIModule::watchTranscriptFolder(const QString &folder, int depth)
{
    if (!m_watcher || depth < 0 || !QFileInfo(folder).isDir())
        return;
    m_watcher->addPath(folder);
    const QDateTime recent = QDateTime::currentDateTimeUtc().addSecs(-aiModuleRecentTranscript);
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir())
            watchTranscriptFolder(entry.filePath(), depth - 1);
        else if (entry.fileName().endsWith(u".jsonl"_s) && entry.lastModified() >= recent)
            m_watcher->addPath(entry.filePath());
    }
}

void AIModule::watchTranscriptRoot(const QString &root, int depth)
{
    if (!m_watcher || m_watcher->directories().contains(root))
        return;
    // A root made after launch (no ~/.claude yet) shows up in the nearest folder above it.
    QString folder = root;
    while (!QFileInfo(folder).isDir() && QFileInfo(folder).absolutePath() != folder)
        folder = QFileInfo(folder).absolutePath();
    if (folder == root)
        watchTranscriptFolder(root, depth);
    else if (QFileInfo(folder).isDir())
        m_watcher->addPath(folder);
}

QStringList AIModule::watchedTranscriptPaths() const
{
    return m_watcher ? m_watcher->files() : QStringList();
}

void AIModule::transcriptFolderChanged(const QString &folder)
{
    if (!m_watcher)
        return;
    // New transcripts and new sub-folders: watch them and index the new files.
    const QStringList before = m_watcher->files();
    const QString &claude = m_indexer->claudeRoot();
    const QString &codex = m_indexer->codexRoot();
    if (!folder.startsWith(claude) && !folder.startsWith(codex)) {
        // A folder above a root that was missing: the root may be there now.
        watchTranscriptRoot(claude, UsageIndexer::claudeDepth);
        watchTranscriptRoot(codex, UsageIndexer::codexDepth);
    } else {
        watchTranscriptFolder(folder, folder.startsWith(codex) ? UsageIndexer::codexDepth : UsageIndexer::claudeDepth);
    }
    QStringList added;
    for (const QString &path : m_watcher->files()) {
        if (!before.contains(path))
            added << path;
    }
    if (!added.isEmpty())
        transcriptsChanged(added);
}

void AIModule::transcriptsChanged(const QStringList &paths)
{
    if (!m_indexer || paths.isEmpty())
        return;
    const std::shared_ptr<UsageIndexer> indexer = m_indexer;
    using Indexed = std::optional<std::pair<QHash<QString, UsageIndexer::SessionFile>, QHash<QString, SessionSteps>>>;
    m_options.workQueue(SerialQueue::delivering(
        this, &m_generation,
        [indexer, paths]() -> Indexed {
            const QStringList changed = indexer->index(paths);
            if (changed.isEmpty())
                return std::nullopt;
            return std::pair(indexer->sessionFiles(changed), indexer->stepsSnapshot());
        },
        [this](const Indexed &indexed) {
            if (!indexed)
                return;
            m_dirty = true;
            if (!indexed->first.isEmpty())
                applyIndexed(indexed->first, NotchClock::now());
            schedulePublish();
            applyBackfilledSteps(indexed->second);
        }));
}

void AIModule::scheduleIndexSave()
{
    if (m_saveTask)
        m_saveTask->cancel();
    QPointer<AIModule> weak(this);
    m_saveTask = m_scheduler->after(aiModuleIndexSaveEvery, [weak] {
        if (!weak)
            return;
        weak->flushIndex();
        weak->scheduleIndexSave();
    });
}

void AIModule::flushIndex()
{
    if (!m_dirty || !m_indexer)
        return;
    m_dirty = false;
    const std::shared_ptr<UsageIndexer> indexer = m_indexer;
    // A failed save keeps the records in memory; the next change marks the index dirty again.
    m_options.workQueue([indexer] { indexer->save(); });
}

// MARK: - Usage snapshot

void AIModule::addViewer(const QString &token)
{
    const bool first = m_viewers.isEmpty();
    m_viewers.insert(token);
    if (first) {
        // The first viewer gets figures at once.
        m_lastPublish = QDateTime();
        schedulePublish();
    }
}

bool AIModule::restingEarShowsTokens() const
{
    if (!m_ctx)
        return false;
    SettingsStore &settings = m_ctx->settings();
    return AISummaryPolicy::restingEarShowsTokens(settings.value(Keys::showRestingEars),
                                                  settings.value(Keys::restingLeft),
                                                  settings.value(Keys::restingRight));
}

void AIModule::schedulePublish()
{
    const bool watched = !m_viewers.isEmpty();
    if ((!watched && !restingEarShowsTokens()) || m_publishPending)
        return;
    const double interval = watched ? AISummaryPolicy::visibleInterval : AISummaryPolicy::earInterval;
    const double elapsed =
        m_lastPublish.isValid() ? double(m_lastPublish.msecsTo(NotchClock::now())) / 1000.0 : interval;
    m_publishPending = true;
    QPointer<AIModule> weak(this);
    m_scheduler->after(std::max(0.0, interval - elapsed), [weak] {
        if (!weak)
            return;
        weak->m_publishPending = false;
        if (!weak->m_viewers.isEmpty() || weak->restingEarShowsTokens()) {
            weak->m_lastPublish = NotchClock::now();
            weak->refreshSnapshot();
        }
    });
}

PriceTable AIModule::priceTable() const
{
    return PriceTable::withOverrides(m_ctx ? m_ctx->settings().value(Keys::aiPriceOverrides)
                                           : QMap<QString, ModelPrice>{});
}

void AIModule::refreshSnapshot()
{
    if (!m_indexer)
        return;
    const std::shared_ptr<UsageIndexer> indexer = m_indexer;
    const QSet<AgentKind> agents = enabledAgents();
    const PriceTable prices = priceTable();
    const QDateTime now = NotchClock::now();
    m_options.workQueue(SerialQueue::delivering(
        this, nullptr,
        [indexer, agents, prices, now] {
            return computeSnapshot(*indexer, agents, prices, now, QTimeZone::systemTimeZone());
        },
        [this](const Snapshot &snapshot) {
            if (!(m_snapshot == snapshot)) {
                m_snapshot = snapshot;
                emit snapshotChanged();
            }
        }));
}

AIModule::Snapshot AIModule::computeSnapshot(UsageIndexer &indexer, const QSet<AgentKind> &agents,
                                             const PriceTable &prices, const QDateTime &now,
                                             const QTimeZone &calendar)
{
    const QDateTime local = now.toTimeZone(calendar);
    const QDateTime today(local.date(), QTime(0, 0), calendar);
    const QDateTime week(local.date().addDays(-6), QTime(0, 0), calendar);
    const QDateTime month(local.date().addDays(-29), QTime(0, 0), calendar);
    const QDateTime end = now.addSecs(60);
    const bool allAgents = agents.size() == qsizetype(enumCases<AgentKind>().size());
    Snapshot snapshot;
    indexer.withAggregator([&](const UsageAggregator &aggregator) {
        auto range = [&](const QDateTime &from) {
            if (allAgents)
                return aggregator.summary(from, end, std::nullopt, prices);
            UsageSummary sum;
            for (const AgentKind agent : agents) {
                const UsageSummary one = aggregator.summary(from, end, agent, prices);
                sum.tokens += one.tokens;
                sum.cost += one.cost;
                sum.unpricedTokens += one.unpricedTokens;
                sum.sessions += one.sessions;
            }
            return sum;
        };
        snapshot.today = range(today.isValid() ? today : now);
        snapshot.week = range(week.isValid() ? week : today);
        snapshot.month = range(month.isValid() ? month : today);
        for (const AgentKind agent : agents)
            snapshot.byAgentToday.insert(agent, aggregator.summary(today, end, agent, prices));
        snapshot.daily = aggregator.daily(14, now, calendar, prices);
        snapshot.streak = aggregator.streak(now, calendar);
        snapshot.heatmap = aggregator.heatmap(4, end, calendar, prices);
        return 0;
    });
    snapshot.stats = indexer.stats();
    snapshot.indexing = false;
    return snapshot;
}

// MARK: - Hook inbox

void AIModule::registerInbox()
{
    HookInbox *inbox = m_ctx ? m_ctx->inbox() : nullptr;
    if (!inbox)
        return;
    SettingsStore *settings = &m_ctx->settings();
    inbox->add(this,
        { ClaudeHookInbox::claudePrefix, [settings] { return settings->value(Keys::claudeHookInbox); },
            [this](const QByteArray &bytes) {
                if (const auto item = ClaudeHookInbox::parseItem(bytes))
                    handleInboxItem(*item);
            } });
    // Codex has no setting of its own: its files are taken while the folder is watched.
    inbox->add(this, { CodexNotifyHelper::inboxPrefix, {}, [this](const QByteArray &bytes) {
                          if (const auto project = CodexNotifyHelper::parse(bytes))
                              handleInboxItem(CodexTurn { *project });
                      } });
    inbox->sync();
}

void AIModule::unregisterInbox()
{
    if (HookInbox *inbox = m_ctx ? m_ctx->inbox() : nullptr) {
        inbox->removeAll(this);
        inbox->sync();
    }
}

bool AIModule::allowHookAlert(const QString &key)
{
    HookInbox *inbox = m_ctx ? m_ctx->inbox() : nullptr;
    return !inbox || inbox->allowAlert(key);
}

QString AIModule::hookSessionID(const std::optional<QString> &session, const QString &agent,
                                const QString &project) const
{
    if (session && !session->isEmpty())
        return session->left(80);
    return m_timeline.sessionID(agent, AgentTimeline::normalize(project));
}

void AIModule::recordHook(const QString &sessionID, const QString &agent, const QString &project,
                          const std::optional<QString> &app, const std::optional<QString> &tty,
                          AgentTimeline::State state)
{
    const bool authoritative = (agent == agentKindTitle(AgentKind::claudeCode) && claudeStopHookSeen)
                               || (agent == agentKindTitle(AgentKind::codex) && codexNotifySeen);
    AgentTimeline copy = m_timeline;
    if (!copy.record(sessionID, agent, AgentTimeline::normalize(project), app, state, NotchClock::now(),
                     AgentTimeline::Source::hook, authoritative, tty))
        return;
    m_timeline = std::move(copy);
    emit timelineChanged();
    scheduleTimelineSave();
}

void AIModule::handleInboxItem(const InboxItem &item)
{
    if (const auto *claude = std::get_if<ClaudeHookItem>(&item))
        handleClaudeHook(*claude);
    else if (const auto *codex = std::get_if<CodexTurn>(&item))
        handleCodexTurn(*codex);
}

void AIModule::handleClaudeHook(const ClaudeHookItem &item)
{
    if (!m_ctx || !m_ctx->settings().value(Keys::claudeHookInbox) || !enabledAgents().contains(AgentKind::claudeCode))
        return;
    const QString agent = agentKindTitle(AgentKind::claudeCode);
    const QString &project = item.event.project;
    const QString session = hookSessionID(item.session, agent, project);
    const QString awaySession = u"hook:"_s + item.session.value_or(project);
    EventRequest event;
    event.moduleID = m_descriptor.id;
    event.priority = aiModuleNoticePriority;
    event.tint = u"#D97757"_s;
    event.agent = agent;
    event.project = project;
    if (!project.isEmpty())
        event.body = project;

    switch (item.event.kind) {
    case ClaudeHookEvent::Kind::start:
        recordHook(session, agent, project, item.app, item.tty, AgentTimeline::State::working);
        return;
    case ClaudeHookEvent::Kind::stop: {
        claudeStopHookSeen = true;
        recordHook(session, agent, project, item.app, item.tty, AgentTimeline::State::finished);
        const auto run = std::find_if(m_live.cbegin(), m_live.cend(), [&](const LiveSession &s) {
            return s.agent == AgentKind::claudeCode && s.project == project;
        });
        if (run == m_live.cend() || run->since.secsTo(NotchClock::now()) < qint64(aiModuleShortestNotedRun))
            return;
        if (!allowHookAlert(u"stop:"_s + project))
            return;
        if (auto *away = service<StepAwayService>())
            away->noteFinished(awaySession, agent, project);
        event.kind = u"ai.finished"_s;
        event.left = EarContent::symbolText(u"checkmark.circle.fill"_s, agent);
        event.right = EarContent::text(u"done"_s);
        event.title = u"Claude Code finished"_s;
        deliver(event);
        return;
    }
    case ClaudeHookEvent::Kind::needsInput:
        // The approval card already asks the user about this session.
        if (askCenter().hasPending(item.session, project))
            return;
        recordHook(session, agent, project, item.app, item.tty, AgentTimeline::State::needsYou);
        if (!allowHookAlert(project))
            return;
        if (auto *away = service<StepAwayService>())
            away->noteNeedsYou(awaySession, agent, project);
        event.kind = u"ai.stuck"_s;
        event.left = EarContent::symbolText(u"hand.raised.fill"_s, agent);
        event.right = EarContent::text(u"needs you"_s);
        event.title = u"Claude Code needs you"_s;
        deliver(event);
        return;
    }
}

void AIModule::handleCodexTurn(const CodexTurn &turn)
{
    // Codex has no setting of its own: its notify hook is on once installed.
    if (!m_ctx || !enabledAgents().contains(AgentKind::codex))
        return;
    codexNotifySeen = true;
    const QString agent = agentKindTitle(AgentKind::codex);
    const QString &project = turn.project;
    const QString session = hookSessionID(std::nullopt, agent, project);
    recordHook(session, agent, project, std::nullopt, std::nullopt, AgentTimeline::State::finished);
    const auto run = std::find_if(m_live.cbegin(), m_live.cend(), [&](const LiveSession &s) {
        return s.agent == AgentKind::codex && s.project == project;
    });
    if (run == m_live.cend() || run->since.secsTo(NotchClock::now()) < qint64(aiModuleShortestNotedRun))
        return;
    if (!allowHookAlert(u"codex:"_s + project))
        return;
    if (auto *away = service<StepAwayService>())
        away->noteFinished(u"codexhook:"_s + project, agent, project);
    EventRequest event;
    event.kind = u"ai.finished"_s;
    event.moduleID = m_descriptor.id;
    event.priority = aiModuleNoticePriority;
    if (!m_descriptor.accentHex.isEmpty())
        event.tint = m_descriptor.accentHex;
    event.agent = agent;
    event.project = project;
    if (!project.isEmpty())
        event.body = project;
    event.left = EarContent::symbolText(u"checkmark.circle.fill"_s, agent);
    event.right = EarContent::text(u"done"_s);
    event.title = u"Codex finished"_s;
    deliver(event);
}

} // namespace quendle
