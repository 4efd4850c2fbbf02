#pragma once

#include "WembrelCore/settings/SettingKey.h"

// The pet's chat and voice.
namespace quendle::Keys {

inline const SettingKey<bool> petTalk{"pet.voice.talk", true};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerChatKeys(SettingRegistry &registry);
} // namespace quendle
