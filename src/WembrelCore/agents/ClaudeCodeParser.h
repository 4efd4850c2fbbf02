#pragma once

#include "WembrelCore/agents/TokenUsage.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Turns one Claude Code transcript line into at most one usage record.
namespace quendle::ClaudeCodeParser {

std::optional<UsageRecord> parse(QByteArrayView data, const std::optional<QString> &project);
std::optional<UsageRecord> parse(QStringView line, const std::optional<QString> &project);

} // namespace quendle::ClaudeCodeParser
