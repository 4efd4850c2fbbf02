#pragma once

#include "WembrelCore/ears/EarRoute.h"
#include "WembrelCore/ears/EarWidth.h"
#include "WembrelCore/notch/NotchTheme.h"
#include "WembrelCore/ears/RestingEarContent.h"
#include "WembrelCore/settings/SettingKey.h"

// The notch, its dock and its ears.
namespace quendle::Keys {

inline const SettingKey<QStringList> dockHidden{"notch.dockHidden", {}};
inline const SettingKey<QStringList> dockOrder{"notch.dockOrder", {}};
inline const SettingKey<QStringList> dockOverflow{"notch.dockOverflow", {}};
inline const SettingKey<bool> dualEars{"notch.dualEars", true};
inline const SettingKey<bool> earFitMenuBar{"notch.earFitMenuBar", true};
inline const SettingKey<EarWidth> earWidth{"notch.earWidth", EarWidth::compact};
inline const SettingKey<NotchGlass> notchGlass{"notch.glass", NotchGlass::tinted};
inline const SettingKey<bool> musicInFront{"notch.musicInFront", true};
inline const SettingKey<qint64> otherActivityGlance{"notch.otherActivityGlance", 5};
inline const SettingKey<RestingEarContent> restingLeft{"notch.restingLeft", RestingEarContent::none};
inline const SettingKey<RestingEarContent> restingRight{"notch.restingRight", RestingEarContent::none};
inline const SettingKey<bool> showRestingEars{"notch.showRestingEars", false};
inline const SettingKey<NotchTheme> notchTheme{"notch.theme", NotchTheme::black};

// Whether an ear route's hover or click opens its module: "ears." + route + ".open".
SettingKey<bool> earRoute(EarRoute route);
// Whether a module shows its activities in the ears: "module." + id + ".ears".
// The id enters the name unchanged.
SettingKey<bool> moduleShowsEars(const QString &moduleID);

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerNotchKeys(SettingRegistry &registry);
} // namespace quendle
