#pragma once

#include "WembrelCore/process/ProcessResult.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

class QObject;

namespace quendle {

// The only way the app runs anything as administrator. It knows a fixed set
// of commands; each is built from typed, checked arguments into a fixed
// argument list for pkexec, so no user text ever reaches a root shell as code.
namespace AdminRunner {

// Copies the closed-lid helper and its service and socket units into place
// after checking each against its expected SHA-256 digest (checked as root, on
// the root-owned copies), then starts the socket and the service.
struct InstallHelper {
    QString helperBinary;
    QString serviceUnit;
    QString socketUnit;
    QString binarySHA256;
    QString unitSHA256;
    QString socketSHA256;
    friend bool operator==(const InstallHelper &, const InstallHelper &) = default;
};
// Moves administrator-owned leftovers into root's Trash. A path through a
// symbolic link anywhere, or under a folder others may write, is skipped.
struct MaintenanceRemoval {
    QStringList paths;
    friend bool operator==(const MaintenanceRemoval &, const MaintenanceRemoval &) = default;
};
// Sets the DNS servers of one network interface; no servers puts the interface's own back.
struct SetDNS {
    QString interface;
    QStringList servers;
    friend bool operator==(const SetDNS &, const SetDNS &) = default;
};
struct FlushDNS {
    friend bool operator==(const FlushDNS &, const FlushDNS &) = default;
};
struct RemoveHelper {
    friend bool operator==(const RemoveHelper &, const RemoveHelper &) = default;
};
using Command = std::variant<InstallHelper, MaintenanceRemoval, SetDNS, FlushDNS, RemoveHelper>;

enum class Outcome { failed, ok, cancelled };

struct Result {
    Outcome outcome = Outcome::failed;
    // The short user text of a failure; empty otherwise.
    QString text;
    friend bool operator==(const Result &, const Result &) = default;
};

// A run's result and the command's standard output (empty when refused, cancelled or timed out).
struct Answer {
    Result result;
    QString output;
    friend bool operator==(const Answer &, const Answer &) = default;
};

struct Invocation {
    QString program;
    QStringList arguments;
    friend bool operator==(const Invocation &, const Invocation &) = default;
};

inline constexpr double timeLimit = 300;
inline const QString pkexec = QStringLiteral("/usr/bin/pkexec");
inline const QString helperPath = QStringLiteral("/usr/local/libexec/quendle/com.quendle.closedlid-helper");
inline const QString unitName = QStringLiteral("com.quendle.closedlid-helper.service");
inline const QString socketUnitName = QStringLiteral("com.quendle.closedlid-helper.socket");

// Folders under which administrator-owned leftovers may be removed.
const QStringList &removableRoots();

// What the app tells the user before it asks for the password.
QString prompt(const Command &command);
// The fixed argument list, or none when an argument fails its check.
std::optional<Invocation> invocation(const Command &command);
// Reduces a finished run to its outcome.
Answer answer(const ProcessResult &result);
Answer refused();

using SyncRunner = std::function<ProcessResult(const QString &, const QStringList &, double)>;
// Blocks: background threads only.
Answer runSync(const Command &command, const SyncRunner &runner);
// Runs off the main thread; `done` comes back on the main thread unless `context` is gone.
void run(const Command &command, QObject *context, std::function<void(const Answer &)> done);

} // namespace AdminRunner

} // namespace quendle
