#pragma once

#include "WembrelCore/process/ProcessInspector.h"

#include <QString>

#include <functional>
#include <optional>

namespace quendle {

// How a stop ended; `message` is the text shown to the user.
struct KillResult {
    enum class Kind { notPermitted, sent, processChanged, notRunning };
    Kind kind = Kind::sent;
    QString refusal; // notPermitted only

    static KillResult notPermitted(const QString &message) { return { Kind::notPermitted, message }; }
    static KillResult sent() { return { Kind::sent, {} }; }
    static KillResult processChanged() { return { Kind::processChanged, {} }; }
    static KillResult notRunning() { return { Kind::notRunning, {} }; }

    QString message() const;
    friend bool operator==(const KillResult &, const KillResult &) = default;
};

// Stops a listed process only while it is still the process the list showed.
namespace SafeKill {

struct Method {
    enum class Kind { signal, quitApp };
    Kind kind = Kind::signal;
    int signal = 0;
    friend bool operator==(const Method &, const Method &) = default;
};

inline const QString systemRefusal = QStringLiteral("System processes can't be stopped from Quendle.");
inline const QString selfRefusal = QStringLiteral("Quendle can't stop itself here \u2014 use Quit.");
inline const QString otherUserRefusal = QStringLiteral("This process belongs to another user or the system.");
inline const QString deniedRefusal = QStringLiteral("The system didn't allow stopping this process.");

Method method(bool force, bool isApp);

using QuitApp = std::function<bool(qint32)>;
// The process is pinned through a pidfd before its identity is compared, so an
// id reused in between is never signalled.
KillResult terminate(const ProcessIdentity &identity, bool force, const QuitApp &quitApp = {},
    const QString &procRoot = QStringLiteral("/proc"));

} // namespace SafeKill

} // namespace quendle
