#pragma once

#include "WembrelCore/agents/AgentHistory.h"
#include "WembrelCore/agents/AgentSessionGroups.h"
#include "WembrelCore/agents/AgentTimeline.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// Which sessions the AI views ask about: those whose step feeds are read, those
// of the restart card, and one session by id (also one only the history still knows).
namespace quendle::AgentSessionFeeds {

// Step feeds are back-filled for at most this many sessions, from this many bytes
// at the end of each transcript.
inline constexpr int backfillSessions = 12;
inline constexpr qint64 backfillWindow = 262144;

// The restart card's sessions first, then those needing the user, working and
// finished today; cut so that the selected session still fits.
QSet<QString> stepSessionIDs(const QList<AgentTimeline::Session> &restart, const AgentSessionGroups &groups,
                             const std::optional<QString> &selected);

// The timeline's sessions of a restart card, in the card's order; none once the
// card is too old or every session was resumed.
QList<AgentTimeline::Session> restartSessions(const QStringList &ids, const QSet<QString> &resumed,
                                              const QDateTime &boot, const QDateTime &now,
                                              const QList<AgentTimeline::Session> &timeline);

// The first timeline session with the id; else the history entry as a session
// that worked from its start to its end.
std::optional<AgentTimeline::Session> session(const QString &id, const QList<AgentTimeline::Session> &timeline,
                                              const QList<AgentHistoryEntry> &history);

} // namespace quendle::AgentSessionFeeds
