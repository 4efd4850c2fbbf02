#pragma once

#include "WembrelCore/settings/DisplayChoice.h"
#include "WembrelCore/settings/ProcessStamp.h"
#include "WembrelCore/settings/SettingKey.h"

// General behaviour, appearance and the app's own bookkeeping.
namespace quendle::Keys {

inline const SettingKey<bool> alwaysShowDock{"general.alwaysShowDock", false};
inline const SettingKey<qint64> collapseDelayMs{"general.collapseDelayMs", 200};
inline const SettingKey<DisplayChoice> display{"general.display", DisplayChoice::builtIn};
inline const SettingKey<bool> haptics{"general.haptics", true};
inline const SettingKey<qint64> hoverDelayMs{"general.hoverDelayMs", 150};
inline const SettingKey<bool> islandOnExternal{"general.islandOnExternal", true};
inline const SettingKey<bool> launchAtLogin{"general.launchAtLogin", false};
inline const SettingKey<bool> movieMode{"general.movieMode", true};
inline const SettingKey<bool> openEarTarget{"general.openEarTarget", true};
inline const SettingKey<bool> openOnDrag{"general.openOnDrag", true};
inline const SettingKey<bool> openOnHover{"general.openOnHover", true};
inline const SettingKey<bool> swipeGestures{"general.swipeGestures", true};

inline const SettingKey<double> animationSpeed{"appearance.animationSpeed", 1.0};
inline const SettingKey<QString> chromeAppearance{"appearance.chrome", "system"};
inline const SettingKey<bool> reduceEffects{"appearance.reduceEffects", false};

// The stamp of the run that last quit or relaunched itself.
inline const SettingKey<std::optional<ProcessStamp>> appQuit{"app.quit", std::nullopt};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
void registerGeneralKeys(SettingRegistry &registry);
// The per-module switches ("module." + id + ".enabled", ".tab", ".ears") and their index rows.
void registerModuleSettingKeys(SettingRegistry &registry);
} // namespace quendle
