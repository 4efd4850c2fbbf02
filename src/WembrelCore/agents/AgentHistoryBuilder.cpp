#include "WembrelCore/agents/AgentHistoryBuilder.h"

#include "WembrelCore/agents/AgentKind.h"
#include "WembrelCore/agents/ResumeCommand.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace quendle::AgentHistoryBuilder {

QHash<QString, AgentTimeline::Session> knownSessions(const QList<AgentTimeline::Session> &sessions)
{
    QHash<QString, AgentTimeline::Session> known;
    for (const AgentTimeline::Session &s : sessions) {
        if (!known.contains(s.id))
            known.insert(s.id, s);
    }
    return known;
}

QSet<QString> activeIDs(const AgentSessionGroups &groups)
{
    QSet<QString> ids;
    for (const AgentTimeline::Session &s : groups.needsYou)
        ids.insert(s.id);
    for (const AgentTimeline::Session &s : groups.working)
        ids.insert(s.id);
    return ids;
}

Result build(const QHash<QString, UsageIndexer::SessionFile> &files, const Inputs &inputs, HistoryMetaCache &cache,
             const TitleReader &read)
{
    const TitleReader reader = read ? read : [](const QString &path, AgentKind agent) {
        return SessionTitle::read(path, agent, titleHead, titleTail);
    };
    Result result;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString &path = it.key();
        const UsageIndexer::SessionFile &file = it.value();
        if (file.agent == AgentKind::cursor)
            continue;
        // Sub-agents' transcripts belong to their parent session.
        if (UsageIndexer::mainTranscriptPath(path) != path)
            continue;
        const double age = double(file.lastWrite.msecsTo(inputs.now)) / 1000.0;
        if (age > AgentHistory::window)
            continue;
        const QString id = UsageIndexer::sessionID(path);
        if (inputs.activeIDs.contains(id))
            continue;
        const QString agent = agentKindTitle(file.agent);
        if (!ResumeCommand::words(agent, id))
            continue;
        if (age > inputs.window) {
            result.hasOlder = true;
            continue;
        }

        SessionTitle::Meta meta;
        const auto cached = cache.byPath.constFind(path);
        if (cached != cache.byPath.cend() && cached->mtime == file.lastWrite) {
            meta = cached->meta;
        } else {
            meta = reader(path, file.agent);
            cache.byPath.insert(path, {file.lastWrite, meta});
        }
        const auto knownIt = inputs.known.constFind(id);
        const AgentTimeline::Session *known = knownIt == inputs.known.cend() ? nullptr : &knownIt.value();

        AgentHistoryEntry entry;
        entry.id = id;
        entry.agent = agent;
        if (file.folder)
            entry.path = file.folder;
        else if (known)
            entry.path = known->path;
        if (known && !known->project.isEmpty())
            entry.project = known->project;
        else if (entry.path)
            entry.project = QFileInfo(QDir::cleanPath(*entry.path)).fileName();
        else
            entry.project = file.project.value_or(QString());
        entry.branch = meta.branch ? meta.branch : (known ? known->branch : std::nullopt);
        entry.title = meta.title.value_or(QString());
        entry.start = meta.start ? *meta.start : (known ? known->started() : file.lastWrite);
        if (file.lastWrite < entry.start)
            entry.start = file.lastWrite;
        entry.end = file.lastWrite;
        entry.state = known ? known->state() : AgentTimeline::State::finished;
        entry.stoppedByRestart = inputs.restartIDs.contains(id);
        result.entries.append(entry);
    }
    std::stable_sort(result.entries.begin(), result.entries.end(),
                     [](const AgentHistoryEntry &a, const AgentHistoryEntry &b) { return a.end > b.end; });
    return result;
}

} // namespace quendle::AgentHistoryBuilder
