#include "Wembrel/ai/AIModule.h"

#include "WembrelCore/foundation/SerialQueue.h"

#include "Wembrel/agents/TerminalWindowOpener.h"
#include "Wembrel/app/DesktopOpener.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/platform/PlatformServices.h"
#include "WembrelCore/agents/AgentHistory.h"
#include "WembrelCore/agents/AgentKeys.h"
#include "WembrelCore/agents/AgentTimelineFile.h"
#include "WembrelCore/agents/ResumeCommand.h"
#include "WembrelCore/agents/ResumeTerminal.h"
#include "WembrelCore/keepawake/AgentTurnGate.h"
#include "WembrelCore/keepawake/KeepAwakeRecords.h"
#include "WembrelCore/keepawake/StepAwayRecords.h"
#include "WembrelCore/network/NetToday.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <cmath>

using namespace Qt::StringLiterals;

namespace quendle {

namespace {

constexpr double aiSessionsMessageSeconds = 3;
constexpr double aiSessionsAliveScanEvery = 10;

} // namespace

void AIModule::contentChanged() const
{
    if (NotchAccess *notch = notchAccess())
        notch->contentChanged();
}

NotchAccess *AIModule::notchAccess() const
{
    ModuleContext *context = m_ctx ? m_ctx : m_views.context;
    return context ? context->notch() : nullptr;
}

// MARK: - Timeline store

bool AIModule::removeTimelineFile(const QString &dataFolder)
{
    return AgentTimelineFile::remove(dataFolder);
}

void AIModule::clearTimeline()
{
    if (m_timelineSave) {
        m_timelineSave->cancel();
        m_timelineSave.reset();
    }
    m_timeline.clear();
    emit timelineChanged();
    if (m_timelineLoaded)
        scheduleTimelineSave();
    if (!m_options.dataFolder.isEmpty())
        removeTimelineFile(m_options.dataFolder);
}

void AIModule::clearFinished()
{
    m_timeline.clearFinished();
    emit timelineChanged();
    if (m_timelineLoaded)
        scheduleTimelineSave();
    contentChanged();
}

// MARK: - Restart check

void AIModule::checkRestart(std::shared_ptr<UsageIndexer> indexer)
{
    if (m_restartChecked || !m_ctx)
        return;
    m_restartChecked = true;
    SettingsStore &settings = m_ctx->settings();
    const std::optional<RestartRule::Check> check =
        RestartRule::check(NetToday::bootTime(), settings.value(Keys::aiRestartBoot),
                           settings.value(Keys::aiRestartSessions), m_restartCandidates, m_timeline);
    m_restartCandidates.clear();
    if (!check)
        return;
    collectRestartActivity(std::move(indexer), *check);
}

void AIModule::collectRestartActivity(std::shared_ptr<UsageIndexer> indexer, const RestartRule::Check &check)
{
    m_options.workQueue(SerialQueue::delivering(
        this, nullptr,
        [indexer, check] {
            QHash<QString, QDateTime> last;
            if (indexer) {
                const QHash<QString, QString> transcripts = indexer->transcripts(check.ids);
                const QHash<QString, UsageIndexer::SessionFile> files = indexer->sessionFiles(transcripts.values());
                for (auto it = transcripts.cbegin(); it != transcripts.cend(); ++it) {
                    const auto file = files.constFind(it.value());
                    if (file != files.cend())
                        last.insert(it.key(), file->lastWrite);
                }
            }
            return last;
        },
        [this, check](const QHash<QString, QDateTime> &last) { publishRestartCard(check, last); }));
}

void AIModule::publishRestartCard(const RestartRule::Check &check, const QHash<QString, QDateTime> &last)
{
    if (!m_ctx)
        return;
    SettingsStore &settings = m_ctx->settings();
    const QDateTime boot = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(check.boot * 1000.0)), Qt::UTC);
    QStringList ids;
    if (check.newBoot) {
        ids = RestartRule::stopped(check.candidates, last, boot);
        settings.record(Keys::aiRestartBoot, check.boot);
        settings.record(Keys::aiRestartSessions, ids);
    } else {
        ids = settings.value(Keys::aiRestartSessions);
    }
    std::optional<RestartCard> card;
    if (!ids.isEmpty())
        card = RestartCard{boot, ids, last};
    m_restart = card;
    emit sessionStateChanged();
    contentChanged();
}

// MARK: - Resume and copy

void AIModule::resume(const QString &agent, const QString &id, const std::optional<QString> &folder)
{
    const std::optional<ResumePlan> plan = ResumePlan::make(agent, id, folder, &AIModule::folderExists);
    if (!plan)
        return;
    const auto *terminal = std::get_if<ResumePlan::Terminal>(&plan->value);
    if (!terminal) {
        copyResumeCommand(agent, id, std::nullopt);
        return;
    }
    // The line goes to the terminal's shell as one argument.
    const std::optional<QString> line = ResumeCommand::make(agent, id, terminal->folder);
    const auto find = findExecutable ? findExecutable
                                     : [](const QString &name) { return QStandardPaths::findExecutable(name); };
    const std::optional<ResumeTerminal::Launch> launch =
        line ? ResumeTerminal::launch(find, qEnvironmentVariable("SHELL"), terminal->folder, *line) : std::nullopt;
    bool started = false;
    if (launch) {
        started = startTerminal ? startTerminal(launch->program, launch->arguments, launch->folder)
                                : QProcess::startDetached(launch->program, launch->arguments, launch->folder);
    }
    if (!started) {
        // No terminal to run it in: the user pastes it wherever they like.
        copyResumeCommand(agent, id, terminal->folder);
        return;
    }
    m_resumed.insert(id);
    if (m_ctx) {
        SettingsStore &settings = m_ctx->settings();
        QStringList stored = settings.value(Keys::aiRestartSessions);
        if (stored.contains(id)) {
            stored.removeAll(id);
            settings.record(Keys::aiRestartSessions, stored);
        }
    }
    emit sessionStateChanged();
    contentChanged();
}

void AIModule::resumeAll()
{
    for (const AgentTimeline::Session &session : restartSessions()) {
        if (!m_resumed.contains(session.id))
            resume(session.agent, session.id, session.path);
    }
}

void AIModule::dismissRestartCard()
{
    m_restart.reset();
    if (m_ctx)
        m_ctx->settings().record(Keys::aiRestartSessions, QStringList());
    emit sessionStateChanged();
    contentChanged();
}

void AIModule::copyResumeCommand(const QString &agent, const QString &id, const std::optional<QString> &folder)
{
    const std::optional<QString> present = folder && folderExists(*folder) ? folder : std::nullopt;
    std::optional<QString> command = ResumeCommand::make(agent, id, present);
    if (!command) {
        if (const auto words = ResumeCommand::words(agent, id))
            command = words->join(u' ');
    }
    if (!command)
        return;
    if (copyText) {
        copyText(*command);
    } else if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(*command);
    }
    m_copied = id;
    showMessage(u"Copied the resume command"_s);
}

// MARK: - Messages

void AIModule::showMessage(const QString &text)
{
    m_lastMessage = text;
    if (m_messageClear)
        m_messageClear->cancel();
    QPointer<AIModule> weak(this);
    m_messageClear = m_scheduler->after(aiSessionsMessageSeconds, [weak] {
        if (weak)
            weak->clearMessage();
    });
    emit sessionStateChanged();
}

void AIModule::clearMessage()
{
    m_messageClear.reset();
    m_lastMessage.reset();
    m_copied.reset();
    emit sessionStateChanged();
}

// MARK: - Session actions

void AIModule::openSession(const QString &id)
{
    m_selected = id;
    emit sessionStateChanged();
    if (NotchAccess *notch = notchAccess())
        notch->openDetail(u"ai.session"_s, u"ai.session."_s + id);
}

void AIModule::hideFromHistory(const QString &id)
{
    if (!m_ctx)
        return;
    SettingsStore &settings = m_ctx->settings();
    settings.setValue(Keys::aiHistoryHidden, AgentHistory::hide(id, settings.value(Keys::aiHistoryHidden)));
    // The list loses a row even when the page keeps its height.
    emit historyChanged();
    contentChanged();
}

void AIModule::openFolder(const QString &path)
{
    if (m_ctx && folderExists(path))
        m_ctx->platform().opener().openUrl(QUrl::fromLocalFile(path));
}

void AIModule::focusSession(const QString &id, const std::optional<QString> &app)
{
    const auto session = std::find_if(m_timeline.sessions.cbegin(), m_timeline.sessions.cend(),
        [&id](const AgentTimeline::Session &s) { return s.id == id; });
    TerminalWindowOpener *terminals = service<TerminalWindowOpener>();
    if (session != m_timeline.sessions.cend() && terminals) {
        terminals->focusSessionTerminal(session->app, session->tty);
        return;
    }
    // No lookup of applications by bundle id here: the terminal stands in for the agent's app.
    Q_UNUSED(app)
    if (m_ctx)
        m_ctx->platform().opener().openTerminal();
}

void AIModule::setHistoryQuery(const QString &text)
{
    const QString previous = m_historyQuery;
    m_historyQuery = text;
    if (previous != text) {
        emit sessionStateChanged();
        contentChanged();
    }
}

void AIModule::showChip(AIChip chip)
{
    const AIChip previous = m_chip;
    m_chip = chip;
    chipChanged(previous);
}

void AIModule::chipChanged(AIChip previous)
{
    if (m_chip == previous)
        return;
    emit sessionStateChanged();
    contentChanged();
}

// MARK: - Services for other parts

std::optional<bool> AIModule::agentTurnActive(const Workload &workload) const
{
    const std::optional<QString> agent = AgentTurnGate::agent(workload.label);
    if (!agent || !workload.cwd || !m_ctx)
        return std::nullopt;
    AgentKind kind;
    if (*agent == agentKindTitle(AgentKind::claudeCode)) {
        if (!claudeStopHookSeen || !m_ctx->settings().value(Keys::claudeHookInbox))
            return std::nullopt;
        kind = AgentKind::claudeCode;
    } else if (*agent == agentKindTitle(AgentKind::codex)) {
        if (!codexNotifySeen)
            return std::nullopt;
        kind = AgentKind::codex;
    } else {
        return std::nullopt;
    }
    if (!enabledAgents().contains(kind))
        return std::nullopt;
    return AgentTurnGate::turnActive(m_timeline, *agent, *workload.cwd, workload.started);
}

QSet<QString> AIModule::runningAgentKeys()
{
    refreshAliveAgents(NotchClock::now());
    QSet<QString> keys;
    for (const LiveSession &session : m_live)
        keys.insert(u"session:"_s + AwayTally::rootSession(session.id));
    return keys;
}

} // namespace quendle
