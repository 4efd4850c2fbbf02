#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace quendle {

// Which terminal or editor an event came from. Only known terminals and
// editors are ever named, so a hook file cannot make us open some other app.
namespace ContextApp {

// A reported bundle identifier may be used as it is.
bool isAllowed(const QString &bundleID);
// The allowed identifier, else the application of the TERM_PROGRAM value, else none.
std::optional<QString> resolve(const std::optional<QString> &bundleID, const std::optional<QString> &termProgram);
// TERM_PROGRAM values and their applications (exact, case-sensitive keys).
const QHash<QString, QString> &termPrograms();

} // namespace ContextApp

} // namespace quendle
