#pragma once

#include <QString>

#include <optional>

namespace quendle::KeyCodes {

// The 68 named keys and their virtual key codes (ANSI layout). Names are lower case.
std::optional<quint32> code(const QString &name);
std::optional<QString> name(quint32 code);

} // namespace quendle::KeyCodes
