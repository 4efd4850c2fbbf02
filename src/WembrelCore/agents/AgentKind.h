#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QString>

namespace quendle {

// The coding agents; raw values are the case names.
enum class AgentKind { claudeCode, codex, cursor };

template <>
struct EnumNames<AgentKind> {
    static constexpr std::array<std::pair<AgentKind, std::string_view>, 3> items{{
        {AgentKind::claudeCode, "claudeCode"},
        {AgentKind::codex, "codex"},
        {AgentKind::cursor, "cursor"},
    }};
};

// The agent's display title.
inline QString agentKindTitle(AgentKind agent)
{
    switch (agent) {
    case AgentKind::claudeCode:
        return QStringLiteral("Claude Code");
    case AgentKind::codex:
        return QStringLiteral("Codex");
    case AgentKind::cursor:
        return QStringLiteral("Cursor");
    }
    return {};
}

} // namespace quendle
