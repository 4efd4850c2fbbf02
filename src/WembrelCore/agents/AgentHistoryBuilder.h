#pragma once

#include "WembrelCore/agents/AgentHistory.h"
#include "WembrelCore/agents/AgentSessionGroups.h"
#include "WembrelCore/agents/SessionTitle.h"
#include "WembrelCore/agents/UsageIndexer.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

namespace quendle {

// Titles read from transcripts, kept while a file's last write stays the same.
// Used on one queue only, so it has no lock.
class HistoryMetaCache {
public:
    struct Entry {
        QDateTime mtime;
        SessionTitle::Meta meta;
    };
    QHash<QString, Entry> byPath;
};

// Builds the history list from the transcripts the usage index knows.
namespace AgentHistoryBuilder {

inline constexpr qint64 titleHead = 131072;
inline constexpr qint64 titleTail = 262144;

struct Inputs {
    // Sessions working or waiting for the user stay out of the history.
    QSet<QString> activeIDs;
    // Seconds back from now the list shows.
    double window = AgentHistory::recent;
    // What the timeline knows, by session id.
    QHash<QString, AgentTimeline::Session> known;
    // Sessions the last restart cut off.
    QSet<QString> restartIDs;
    QDateTime now;
};

struct Result {
    QList<AgentHistoryEntry> entries; // latest end first
    bool hasOlder = false;            // sessions between the window and 30 days back
    friend bool operator==(const Result &, const Result &) = default;
};

using TitleReader = std::function<SessionTitle::Meta(const QString &path, AgentKind agent)>;

// The known sessions by id (the first of an id wins) and the ids of the sessions
// still working or waiting.
QHash<QString, AgentTimeline::Session> knownSessions(const QList<AgentTimeline::Session> &sessions);
QSet<QString> activeIDs(const AgentSessionGroups &groups);

// `read` defaults to reading the transcript's head and tail.
Result build(const QHash<QString, UsageIndexer::SessionFile> &files, const Inputs &inputs, HistoryMetaCache &cache,
             const TitleReader &read = {});

} // namespace AgentHistoryBuilder

} // namespace quendle
