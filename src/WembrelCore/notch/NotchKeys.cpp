#include "WembrelCore/notch/NotchKeys.h"

#include "WembrelCore/settings/SettingRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace quendle::Keys {

SettingKey<bool> earRoute(EarRoute route)
{
    return {QStringLiteral("ears.") + enumName(route) + QStringLiteral(".open"), defaultOn(route)};
}

SettingKey<bool> moduleShowsEars(const QString &moduleID)
{
    return {QStringLiteral("module.") + moduleID + QStringLiteral(".ears"), true};
}

} // namespace quendle::Keys

namespace quendle {

void registerNotchKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    using namespace Keys;
    for (const auto *key : {&dualEars, &earFitMenuBar, &musicInFront, &showRestingEars})
        registry.add(*key, anyValue<bool>());
    registry.add(restingLeft, anyValue<RestingEarContent>());
    registry.add(restingRight, anyValue<RestingEarContent>());
    registry.add(notchTheme, anyValue<NotchTheme>());
    registry.add(notchGlass, anyValue<NotchGlass>());
    registry.add(earWidth, anyValue<EarWidth>());
    registry.add(otherActivityGlance, intIn({0, 3, 5, 10}));
    const auto surface = [](const QString &v) { return QStringList{"home", "dev", "stash", "focus", "system"}.contains(v); };
    registry.add(dockOrder, textList(5, surface));
    registry.add(dockHidden, textList(5, surface));
    registry.add(dockOverflow, textList(5, surface));

    // "ears." + route + ".open".
    registry.addFamily({u"ears"_s, [](const QStringList &pieces, const QByteArray &data) -> std::optional<bool> {
                            if (!enumFromName<EarRoute>(pieces.mid(1, pieces.size() - 2).join(u'.')) || pieces.last() != u"open")
                                return std::nullopt;
                            return anyValue<bool>()(data);
                        }});
    QList<SettingEntry> rows;
    for (EarRoute route : enumCases<EarRoute>()) {
        rows.append(SettingEntry{u"wembrel."_s + earRoute(route).name, title(route), {u"ears"_s, u"hover"_s, u"event"_s},
                                 SettingsPage::notchEars, u"Open what the ears show"_s, false, {}, false});
    }
    registry.addRows(rows);
}

} // namespace quendle
