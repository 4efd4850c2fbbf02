#include "WembrelCore/home/HomeKeys.h"

#include "WembrelCore/home/HomeWidgetKind.h"
#include "WembrelCore/onboarding/ShortcutTile.h"
#include "WembrelCore/settings/SettingRegistry.h"

namespace quendle {

void registerHomeKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    registry.add(Keys::homeWidgets, textList(18, isRawValue<HomeWidgetKind>, true));
    registry.add(Keys::homeWidgetSizes, decoded<QMap<QString, QString>>([](const QMap<QString, QString> &sizes) {
                     if (sizes.size() > 20)
                         return false;
                     for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
                         if (!isRawValue<HomeWidgetKind>(it.key()) ||
                             !QStringList{"small", "medium", "large"}.contains(it.value()))
                             return false;
                     }
                     return true;
                 }));
    registry.addName(QStringLiteral("home.shortcutTiles"), decoded<QList<ShortcutTile>>([](const QList<ShortcutTile> &tiles) {
                         return tiles.size() <= 4 &&
                                std::all_of(tiles.begin(), tiles.end(), [](const ShortcutTile &t) { return t.isValid(); });
                     }));
}

} // namespace quendle
