#pragma once

#include "WembrelCore/agents/AgentKind.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// Finds the git branch in the raw bytes of one transcript line, without decoding the line.
namespace quendle::GitBranchSniffer {

inline constexpr int maxLength = 120;

std::optional<QString> branch(QByteArrayView in, AgentKind agent);
// None for a subagent's transcript: it carries no branch of its own.
std::optional<QString> sessionBranch(const QString &path, const std::optional<QString> &branch);

} // namespace quendle::GitBranchSniffer

namespace quendle::HookHint {

std::optional<QString> message(bool claudeFound, bool hookConnected);

} // namespace quendle::HookHint
