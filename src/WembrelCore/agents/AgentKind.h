#pragma once

#include "WembrelCore/foundation/EnumNames.h"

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

} // namespace quendle
