#pragma once

#include "WembrelCore/agents/AgentTimeline.h"

#include <QDateTime>
#include <QString>

// "agent-sessions.json" in the data folder: read all or nothing, a damaged file
// moved aside (never written over), written 0600 through a temporary file.
namespace quendle::AgentTimelineFile {

inline const QString fileName = QStringLiteral("agent-sessions.json");

struct Loaded {
    AgentTimeline timeline;
    bool corrupt = false;
    // False when a damaged file could not be kept aside: the owner must not save over it.
    bool writable = true;
};

Loaded load(const QString &folder);
// Prunes a copy at `now` and writes it; false when nothing was written.
bool save(const QString &folder, const AgentTimeline &timeline, const QDateTime &now);
bool remove(const QString &folder);

} // namespace quendle::AgentTimelineFile
