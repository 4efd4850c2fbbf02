#pragma once

#include <QByteArray>
#include <QJsonValue>

#include <optional>

namespace quendle {

// The byte-exact JSON of stored settings and of the settings export. QJsonDocument
// cannot write scalars at top level and never escapes "/", so the store writes
// its own: compact, every "/" as "\/", numbers in their shortest round-trip form,
// text as UTF-8.
namespace SettingsJson {

// Compact form, object members in QJsonObject order; none for a non-finite number.
std::optional<QByteArray> compact(const QJsonValue &value);
// Pretty form: two-space indentation, " : " between name and value, members sorted.
std::optional<QByteArray> pretty(const QJsonValue &value);
// Parses any JSON text, scalars at top level included; none when it is not JSON.
std::optional<QJsonValue> parse(const QByteArray &bytes);
// The shortest text that reads back as the same double ("5", "0.5", "1e+21").
QByteArray number(double value);

} // namespace SettingsJson

} // namespace quendle
