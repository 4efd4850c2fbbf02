#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace quendle {

// Judges the entries of an imported settings file before anything is written:
// a table of known storage keys with a value check each, and the key families
// (per module, alert kind, ear route, Step away forwarding). Built once; safe
// to use from any thread.
namespace SettingsSchema {

// True when the stored bytes are an acceptable value for the key.
using Validator = std::function<bool(const QByteArray &)>;

const QHash<QString, Validator> &validators();
const QSet<QString> &knownModuleIDs();
const QSet<QString> &knownAlertKinds();

// None when the key is outside the schema; otherwise whether the bytes may be imported.
std::optional<bool> validate(const QString &storageKey, const QByteArray &data);

} // namespace SettingsSchema

} // namespace quendle
