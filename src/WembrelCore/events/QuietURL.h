#pragma once

#include <QUrl>

#include <optional>

namespace quendle::QuietURL {

// "quendle://quiet?on=1" gives true, "on=0" false; anything else none.
std::optional<bool> parse(const QUrl &url);

} // namespace quendle::QuietURL
