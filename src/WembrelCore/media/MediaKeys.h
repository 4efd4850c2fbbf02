#pragma once

#include "WembrelCore/home/MediaSize.h"
#include "WembrelCore/settings/SettingKey.h"

namespace quendle::Keys {

inline const SettingKey<bool> mediaCinematicLight{"media.cinematicLight", true};
inline const SettingKey<bool> mediaEarLyrics{"media.earLyrics", true};
inline const SettingKey<bool> mediaLyrics{"media.lyrics", false};
inline const SettingKey<bool> mediaPin{"media.pin", true};
inline const SettingKey<bool> mediaShowDock{"media.showDock", true};
inline const SettingKey<MediaSize> mediaSize{"media.size", MediaSize::regular};
inline const SettingKey<bool> mediaVisualizer{"media.visualizer", false};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerMediaKeys(SettingRegistry &registry);
} // namespace quendle
