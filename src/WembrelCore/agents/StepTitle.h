#pragma once

#include "WembrelCore/agents/AgentSteps.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The short human titles of agent steps: what it does now, what it did, what it waits for.
namespace quendle::StepTitle {

struct Recent {
    QDateTime at;
    AgentStepKind kind = AgentStepKind::tool;
    QString title;
    bool failed = false;
    friend bool operator==(const Recent &, const Recent &) = default;
};

QString live(const AgentStep &step);
QString done(const AgentStep &step);
QString waitingFor(const std::optional<AgentStep> &step);
// Newest first, a run of edits merged into one entry.
QList<Recent> recent(const QList<AgentStep> &steps, int limit);

} // namespace quendle::StepTitle
