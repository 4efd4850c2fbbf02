#pragma once

#include "WembrelCore/design/Brand.h"
#include "WembrelCore/events/AlertRecord.h"

#include <QUrl>

#include <optional>

namespace quendle {

namespace Brands {
// "git", "docker" and "brew" carry their party's mark; other modules none.
std::optional<Brand> forModule(const QString &moduleID);
} // namespace Brands

// The brand of an alert: a meeting link's service decides for a join,
// otherwise the module.
std::optional<Brand> brandForAlert(const QString &moduleID, const std::optional<AlertRecord::Action> &action);

// An http(s) page served on this machine (loopback names only).
bool isLocalWebURL(const QUrl &url);

} // namespace quendle
