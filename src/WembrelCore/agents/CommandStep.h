#pragma once

#include "WembrelCore/agents/AgentSteps.h"

#include <QString>
#include <QStringList>

#include <optional>

// What kind of step a shell command is (tests, a build, an install, git...) and its short subject.
namespace quendle::CommandStep {

struct Classification {
    AgentStepKind kind = AgentStepKind::command;
    std::optional<QString> subject;
    friend bool operator==(const Classification &, const Classification &) = default;
};

// A whole command text, possibly several commands joined by operators.
Classification classify(const QString &command);
// One command already split into words.
Classification classify(const QStringList &words);

// One piece of command text split into words, quotes joining and dropped.
QStringList splitWords(const QString &piece);
// The text split at "&", ";", "|" and line feeds, each piece trimmed.
QStringList splitPieces(const QString &text);

} // namespace quendle::CommandStep

namespace quendle::StepFile {

// The short file name a file step shows, or none for a name too long or odd to show.
std::optional<QString> baseName(const std::optional<QString> &path);

} // namespace quendle::StepFile
