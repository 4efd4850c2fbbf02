#include "WembrelCore/clipboard/ClipboardKeys.h"

#include "WembrelCore/settings/SettingRegistry.h"

namespace quendle {

void registerClipboardKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    using namespace Keys;
    for (const auto *key : { &clipboardAlwaysPlain, &clipboardCleanLinks, &clipboardClearOnLock, &clipboardClearOnSleep,
             &clipboardLinkPreviews })
        registry.add(*key, anyValue<bool>());
    registry.add(clipboardClearAfter, anyValue<ClipboardClearAfter>());
    registry.add(copyToastMode, anyValue<CopyToastMode>());
    registry.add(clipboardExcluded, textList(100, [](const QString &v) { return !v.isEmpty() && chars(v) < 200; }));
    registry.add(clipboardLimit, intRange(50, 1000));
}

} // namespace quendle
