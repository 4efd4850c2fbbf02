#pragma once

#include "Wembrel/notch/NotchModel.h"

#include <QString>

#include <optional>

namespace quendle {

// The identity of a panel screen: a surface or a detail page by route id.
using PanelKey = PanelContent;

// "surface." plus the surface's raw name, or "detail." plus the route id.
QString screenName(const PanelKey &key);
std::optional<PanelKey> panelKeyFromScreenName(const QString &name);
// The key the model shows now: the detail page wins over the surface.
PanelKey currentPanelKey(const NotchModel &model);

size_t qHash(const PanelKey &key, size_t seed = 0);

} // namespace quendle
