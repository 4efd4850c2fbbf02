#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// The pet's chat providers.
enum class ChatProviderID { claude, codex, gemini, ollama, lmstudio, apple };

template <>
struct EnumNames<ChatProviderID> {
    static constexpr std::array<std::pair<ChatProviderID, std::string_view>, 6> items{{
        {ChatProviderID::claude, "claude"},
        {ChatProviderID::codex, "codex"},
        {ChatProviderID::gemini, "gemini"},
        {ChatProviderID::ollama, "ollama"},
        {ChatProviderID::lmstudio, "lmstudio"},
        {ChatProviderID::apple, "apple"},
    }};
};

} // namespace quendle
