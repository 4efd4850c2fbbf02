#include "WembrelCore/settings/GeneralKeys.h"

#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/SettingRegistry.h"
#include "WembrelCore/settings/SettingsIndex.h"
#include "WembrelCore/settings/SettingsSchema.h"

using namespace Qt::Literals::StringLiterals;

namespace quendle {

void registerGeneralKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    using namespace Keys;
    for (const auto *key : {&alwaysShowDock, &haptics, &islandOnExternal, &movieMode, &openEarTarget, &openOnDrag,
                            &openOnHover, &swipeGestures, &reduceEffects})
        registry.add(*key, anyValue<bool>());
    registry.add(display, anyValue<DisplayChoice>());
    registry.add(hoverDelayMs, intRange(0, 1000));
    registry.add(collapseDelayMs, intRange(100, 1500));
    registry.add(animationSpeed, doubleRange(0.5, 2.0));
    registry.add(chromeAppearance, textIn({"system", "light", "dark"}));
    // Launch at login belongs to this machine, and the quit stamp to the last run: never imported.
    registry.add(launchAtLogin);
    registry.add(appQuit);
}

namespace {

// Per module: its switch, its ear row (visible only for live modules), its
// tab row and one row per alert kind with that kind's nine per-kind settings.
QList<SettingEntry> moduleSettingRows()
{
    static const QStringList perKind{u"ears"_s,          u"notify"_s, u"sound"_s,       u"phone"_s,   u"timeSensitive"_s,
                                     u"style"_s,         u"durationSec"_s, u"rateLimitSec"_s, u"petRoute"_s};
    QList<SettingEntry> out;
    for (const ModuleDescriptor &d : ModuleCatalog::all()) {
        const SettingsPage page = SettingsIA::page(d.id);
        const bool live = ModuleCatalog::liveEarModules().contains(d.id);
        const QString prefix = u"wembrel.module."_s + d.id;
        out.append(SettingEntry{prefix + u".enabled"_s, u"Turn on "_s + d.title, {d.summary}, page, d.title, false, {}, false});
        out.append(SettingEntry{prefix + u".ears"_s, d.title,
                                {u"ears"_s, u"live activity"_s, u"show live activity in the ears"_s, SettingsPages::title(page)},
                                live ? SettingsPage::notchEars : page, live ? SettingsIndex::liveActivitySection() : d.title,
                                !live, {}, false});
        out.append(SettingEntry{prefix + u".tab"_s, d.title + u" tab"_s, {}, page, d.title, true, {}, false});
        for (const AlertKind &k : d.alertKinds) {
            const QString kindPrefix = u"wembrel.alert."_s + k.id + u'.';
            QStringList also;
            for (const QString &facet : perKind)
                also.append(kindPrefix + facet);
            out.append(SettingEntry{kindPrefix + u"enabled"_s, k.title, {d.title, u"alert"_s, u"notification"_s},
                                    SettingsPage::notifications, u"Alerts · "_s + d.title, false, also, false});
        }
    }
    return out;
}

} // namespace

void registerModuleSettingKeys(SettingRegistry &registry)
{
    registry.addFamily({u"module"_s, [](const QStringList &pieces, const QByteArray &data) -> std::optional<bool> {
                            const QString &field = pieces.last();
                            if (!SettingsSchema::knownModuleIDs().contains(pieces.mid(1, pieces.size() - 2).join(u'.')) ||
                                (field != u"enabled" && field != u"tab" && field != u"ears"))
                                return std::nullopt;
                            return SettingValidators::anyValue<bool>()(data);
                        }});
    registry.addRows(moduleSettingRows());
}

} // namespace quendle
