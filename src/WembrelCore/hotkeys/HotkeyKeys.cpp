#include "WembrelCore/hotkeys/HotkeyKeys.h"

#include "WembrelCore/hotkeys/QuitAppLists.h"
#include "WembrelCore/hotkeys/QuitHow.h"
#include "WembrelCore/hotkeys/QuitScope.h"
#include "WembrelCore/hotkeys/ShortcutCatalog.h"
#include "WembrelCore/settings/SettingRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace quendle {

void registerHotkeyKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    using namespace Keys;
    const auto allowedCombo = decoded<KeyCombo>([](const KeyCombo &combo) { return combo.isAllowedGlobal(); });
    for (const auto *key : {&notchHotkey, &paletteHotkey, &clipboardHotkey, &ocrHotkey, &colorHotkey, &quietHotkey,
                            &awayHotkey, &muteMicsHotkey, &switchOutputHotkey})
        registry.add(*key, allowedCombo);
    registry.addName(u"hotkey.cleaning"_s, decoded<std::optional<KeyCombo>>([](const std::optional<KeyCombo> &combo) {
                         return !combo || combo->isAllowedGlobal();
                     }));
    for (const auto *key : {&finderCutPaste, &finderPasteImages, &finderRenameF2, &finderShowCutInNotch, &quitProtection})
        registry.add(*key, anyValue<bool>());
    registry.addName(u"keyguard.cleaningLockTrackpad"_s, anyValue<bool>());
    registry.addName(u"keyguard.quitHow"_s, anyValue<QuitHow>());
    registry.addName(u"keyguard.quitScope"_s, anyValue<QuitScope>());
    registry.addName(u"keyguard.cleaningSeconds"_s, intIn({30, 60, 120}));
    registry.addName(u"keyguard.quitApps"_s, decoded<QuitAppLists>([](const QuitAppLists &q) { return q.isValid(); }));

    QList<SettingEntry> rows;
    for (const ShortcutCatalog::Row &row : ShortcutCatalog::rows())
        rows.append(SettingEntry{row.key.storageKey(), row.title, row.keywords, SettingsPage::shortcuts,
                                 u"Global shortcuts"_s, false, {}, false});
    registry.addRows(rows);
}

} // namespace quendle
