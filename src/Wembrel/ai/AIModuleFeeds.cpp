#include "Wembrel/ai/AIModule.h"

#include "WembrelCore/foundation/SerialQueue.h"

#include "Wembrel/app/DesktopOpener.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/platform/PlatformServices.h"
#include "WembrelCore/agents/AgentKeys.h"
#include "WembrelCore/agents/AgentSessionFeeds.h"
#include "WembrelCore/agents/RestartRule.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "WembrelCore/timers/ClockFormat.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QTimeZone>
#include <QUrl>

#include <cmath>

using namespace Qt::StringLiterals;

namespace quendle {

namespace {

constexpr double aiFeedsHistoryRefreshDelay = 2;

} // namespace

// MARK: - Step feeds

void AIModule::setStepViewer(const QString &token, bool on)
{
    const bool wasEmpty = m_stepViewers.isEmpty();
    if (on)
        m_stepViewers.insert(token);
    else
        m_stepViewers.remove(token);
    // Not started (or stopped, or rendering snapshots): viewers are only counted.
    if (!m_indexer)
        return;
    if (m_stepViewers.isEmpty() && !wasEmpty) {
        // The serial queue runs this after any back-fill already submitted.
        const std::shared_ptr<UsageIndexer> indexer = m_indexer;
        m_options.workQueue([indexer] { indexer->setSteps(false); });
        if (!m_steps.isEmpty()) {
            m_steps.clear();
            emit stepsChanged();
        }
        return;
    }
    if (on)
        requestStepBackfill(wasEmpty);
}

QSet<QString> AIModule::stepSessionIDs() const
{
    const AgentSessionGroups groups =
        AgentSessionGroups::make(m_timeline.sessions, NotchClock::now(), QTimeZone::systemTimeZone());
    return AgentSessionFeeds::stepSessionIDs(restartSessions(), groups, m_selected);
}

QSet<QString> AIModule::missingStepIDs(const QString &id) const
{
    return m_steps.contains(id) ? QSet<QString>{} : QSet<QString>{id};
}

void AIModule::requestStepBackfill(bool all)
{
    QSet<QString> ids;
    if (all)
        ids = stepSessionIDs();
    else if (m_selected)
        ids = missingStepIDs(*m_selected);
    if (!all && ids.isEmpty())
        return;
    const std::shared_ptr<UsageIndexer> indexer = m_indexer;
    m_options.workQueue(SerialQueue::delivering(
        this, nullptr,
        [indexer, all, ids] {
            if (all)
                indexer->setSteps(true);
            return indexer->backfillSteps(ids, AgentSessionFeeds::backfillWindow);
        },
        [this](const QHash<QString, SessionSteps> &result) { applyBackfilledSteps(result); }));
}

void AIModule::applyBackfilledSteps(const QHash<QString, SessionSteps> &result)
{
    // A late result after the last viewer left would bring back what was just emptied.
    if (!result.isEmpty() && m_stepViewers.isEmpty())
        return;
    if (result == m_steps)
        return;
    m_steps = result;
    emit stepsChanged();
}

// MARK: - Session lookup, messages and the transcript

QList<AgentTimeline::Session> AIModule::restartSessions() const
{
    if (!m_restart)
        return {};
    return AgentSessionFeeds::restartSessions(m_restart->ids, m_resumed, m_restart->boot, NotchClock::now(),
                                              m_timeline.sessions);
}

std::optional<AgentTimeline::Session> AIModule::session(const QString &id) const
{
    return AgentSessionFeeds::session(id, m_timeline.sessions, m_history);
}

bool AIModule::folderExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

void AIModule::showTranscript(const QString &id)
{
    if (!m_indexer)
        return;
    const std::shared_ptr<UsageIndexer> indexer = m_indexer;
    m_options.workQueue(SerialQueue::delivering(
        this, nullptr,
        [indexer, id] {
            const QHash<QString, QString> found = indexer->transcripts({ id });
            const auto it = found.constFind(id);
            return it == found.cend() ? std::nullopt : std::optional(it.value());
        },
        [this](const std::optional<QString> &path) { revealTranscript(path); }));
}

void AIModule::revealTranscript(const std::optional<QString> &path)
{
    if (!path) {
        showMessage(u"Transcript not found"_s);
        return;
    }
    // The desktop's opener has no way to select one file: the folder holding it opens.
    if (m_ctx)
        m_ctx->platform().opener().openUrl(QUrl::fromLocalFile(QFileInfo(*path).absolutePath()));
}

// MARK: - History

void AIModule::setHistoryOlder(bool older)
{
    const bool previous = m_historyOlder;
    m_historyOlder = older;
    if (m_historyOlder != previous) {
        emit historyChanged();
        reloadHistory();
    }
}

void AIModule::setHistoryFilter(AgentHistory::Filter filter)
{
    const AgentHistory::Filter previous = m_historyFilter;
    m_historyFilter = filter;
    if (filter != previous)
        emit historyChanged();
    historyFilterChanged(previous);
}

void AIModule::historyFilterChanged(AgentHistory::Filter previous)
{
    if (m_historyFilter != previous)
        contentChanged();
}

void AIModule::setHistoryVisible(bool visible)
{
    m_historyVisible = visible;
    if (visible) {
        reloadHistory();
        return;
    }
    if (m_historyLoad) {
        m_historyLoad->cancel();
        m_historyLoad.reset();
    }
}

void AIModule::scheduleHistoryRefresh()
{
    // A pending refresh covers later changes too.
    if (m_historyLoad)
        return;
    QPointer<AIModule> weak(this);
    m_historyLoad = m_scheduler->after(aiFeedsHistoryRefreshDelay, [weak] {
        if (!weak)
            return;
        weak->m_historyLoad.reset();
        weak->reloadHistory();
    });
}

void AIModule::reloadHistory()
{
    // No index yet (or the module renders snapshots and never started): nothing to build from.
    if (!m_indexer)
        return;
    const QDateTime now = NotchClock::now();
    AgentHistoryBuilder::Inputs inputs;
    inputs.window = m_historyOlder ? AgentHistory::window : AgentHistory::recent;
    inputs.known = AgentHistoryBuilder::knownSessions(m_timeline.sessions);
    inputs.activeIDs = AgentHistoryBuilder::activeIDs(
        AgentSessionGroups::make(m_timeline.sessions, now, QTimeZone::systemTimeZone()));
    if (m_restart)
        inputs.restartIDs = QSet<QString>(m_restart->ids.cbegin(), m_restart->ids.cend());
    const std::shared_ptr<UsageIndexer> indexer = m_indexer;
    const std::shared_ptr<HistoryMetaCache> cache = m_historyMeta;
    m_options.workQueue(SerialQueue::delivering(
        this, nullptr,
        [indexer, cache, inputs] {
            AgentHistoryBuilder::Inputs timed = inputs;
            timed.now = NotchClock::now();
            return AgentHistoryBuilder::build(indexer->sessionFilesSnapshot(), timed, *cache);
        },
        [this](const AgentHistoryBuilder::Result &result) { applyHistory(result); }));
}

void AIModule::applyHistory(const AgentHistoryBuilder::Result &result)
{
    // The page went away while this was built.
    if (!m_historyVisible)
        return;
    bool changed = false;
    if (result.entries != m_history) {
        m_history = result.entries;
        changed = true;
    }
    if (result.hasOlder != m_historyHasOlder) {
        m_historyHasOlder = result.hasOlder;
        changed = true;
    }
    if (!m_historyLoaded) {
        m_historyLoaded = true;
        changed = true;
    }
    if (changed)
        emit historyChanged();
    contentChanged();
}

// MARK: - Restart card

// MARK: - What the views read

AgentHistoryState AIModule::historyViewState() const
{
    AgentHistoryState state;
    state.query = m_historyQuery;
    state.filter = m_historyFilter;
    state.loaded = m_historyLoaded;
    state.resumed = m_resumed;
    state.copied = m_copied;
    state.now = NotchClock::now();
    return state;
}

QList<AgentHistory::Group> AIModule::historyGroups() const
{
    QSet<QString> hidden;
    if (m_ctx) {
        const QStringList ids = m_ctx->settings().value(Keys::aiHistoryHidden);
        hidden = QSet<QString>(ids.cbegin(), ids.cend());
    }
    const QList<AgentHistoryEntry> shown = AgentHistory::filter(m_history, m_historyQuery, m_historyFilter, hidden);
    return AgentHistory::groups(shown, NotchClock::now(), QTimeZone::systemTimeZone());
}

AgentHistoryCallbacks AIModule::historyCallbacks()
{
    QPointer<AIModule> weak(this);
    AgentHistoryCallbacks callbacks;
    callbacks.setQuery = [weak](const QString &query) {
        if (weak)
            weak->setHistoryQuery(query);
    };
    callbacks.setFilter = [weak](AgentHistory::Filter filter) {
        if (weak)
            weak->setHistoryFilter(filter);
    };
    callbacks.showOlder = [weak] {
        if (weak)
            weak->setHistoryOlder(true);
    };
    callbacks.visibilityChanged = [weak](bool visible) {
        if (weak)
            weak->setHistoryVisible(visible);
    };
    return callbacks;
}

AgentRestartState AIModule::restartViewState() const
{
    AgentRestartState state;
    if (m_restart)
        state.restart = AgentRestartInfo{m_restart->boot, m_restart->last};
    state.resumed = m_resumed;
    state.steps = m_steps;
    state.copied = m_copied;
    state.clock.uses24Hour = ClockFormat::systemUses24Hour();
    return state;
}

} // namespace quendle
