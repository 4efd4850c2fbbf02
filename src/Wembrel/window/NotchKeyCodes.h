#pragma once

#include <QKeyEvent>

#include <cstdint>
#include <optional>

namespace quendle {

// The notch's key map speaks the virtual key codes of the keys it knows; Qt's
// keys are translated here. Keys the map does not know get none.
namespace NotchKeyCodes {
std::optional<std::uint16_t> fromQt(int key);
// The digit the key types (an optional sign and digits only), if any.
std::optional<int> digit(const QString &characters);
} // namespace NotchKeyCodes

} // namespace quendle
