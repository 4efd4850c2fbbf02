#pragma once

#include <optional>

namespace quendle {

// Whether a new alert card may take the place of the one on screen.
namespace AlertQueue {
// Ties replace; no card on screen always replaces.
inline bool shouldReplace(std::optional<int> current, int incoming) { return !current || incoming >= *current; }
} // namespace AlertQueue

} // namespace quendle
