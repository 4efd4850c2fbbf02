#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// The providers whose usage limits are tracked; raw values are the case names.
enum class AIProviderID { claudeCode, codex, gemini, cursor, copilot };

template <>
struct EnumNames<AIProviderID> {
    static constexpr std::array<std::pair<AIProviderID, std::string_view>, 5> items{{
        {AIProviderID::claudeCode, "claudeCode"},
        {AIProviderID::codex, "codex"},
        {AIProviderID::gemini, "gemini"},
        {AIProviderID::cursor, "cursor"},
        {AIProviderID::copilot, "copilot"},
    }};
};

} // namespace quendle
