#pragma once

#include "WembrelCore/agents/AgentSteps.h"

#include <QByteArrayView>
#include <QList>

// Turns one transcript line into the events that drive a session's step feed.
namespace quendle::AgentStepExtractor {

QList<Event> claude(QByteArrayView line);
QList<Event> codex(QByteArrayView line);

} // namespace quendle::AgentStepExtractor
