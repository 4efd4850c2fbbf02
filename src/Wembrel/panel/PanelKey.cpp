#include "Wembrel/panel/PanelKey.h"

#include "WembrelCore/panel/PanelScroll.h"

#include <QHashFunctions>

namespace quendle {

QString screenName(const PanelKey &key)
{
    return key.surface ? PanelScrollKey::surface(*key.surface) : PanelScrollKey::detail(key.detail);
}

std::optional<PanelKey> panelKeyFromScreenName(const QString &name)
{
    const QString surfacePrefix = QStringLiteral("surface.");
    const QString detailPrefix = QStringLiteral("detail.");
    if (name.startsWith(surfacePrefix)) {
        if (const auto s = enumFromName<Surface>(name.mid(surfacePrefix.size())))
            return PanelKey::of(*s);
        return std::nullopt;
    }
    if (name.startsWith(detailPrefix))
        return PanelKey::detailPage(name.mid(detailPrefix.size()));
    return std::nullopt;
}

PanelKey currentPanelKey(const NotchModel &model)
{
    if (const auto &detail = model.detail())
        return PanelKey::detailPage(*detail);
    return PanelKey::of(model.surface());
}

size_t qHash(const PanelKey &key, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, key.surface ? 1 : 0);
    return combine(seed, key.surface ? enumName(*key.surface) : key.detail);
}

} // namespace quendle
