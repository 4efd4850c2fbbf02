#pragma once

#include "ClosedLidKit/ClosedLidHelperStatus.h"
#include "WembrelCore/keepawake/KeepAwakeInputs.h"

#include <QString>

#include <optional>

namespace quendle {

// Ownership and mode of the installed helper executable.
struct InstalledHelperFile {
    bool isRegularFile = false;
    qint64 ownerUID = -1;
    qint64 permissions = 0;

    // A regular file owned by root that group and others cannot write.
    bool isRootOnly() const { return isRegularFile && ownerUID == 0 && (permissions & 022) == 0; }
    // The item itself, a link not followed; none when it cannot be read.
    static std::optional<InstalledHelperFile> read(const QString &path);

    friend bool operator==(const InstalledHelperFile &, const InstalledHelperFile &) = default;
};

// How the helper stands, from what is known of the installed daemon.
namespace ClosedLidLaunchCheck {

// `digestValid`: the installed executable is the build the app expects.
bool trusted(const std::optional<InstalledHelperFile> &file, bool digestValid);
HelperState state(const std::optional<ClosedLidHelperStatus> &reported, qint64 required);
HelperState state(const std::optional<InstalledHelperFile> &file, bool digestValid,
                  const std::optional<ClosedLidHelperStatus> &reported, qint64 required);

} // namespace ClosedLidLaunchCheck

// Retries of helper calls and the back-off of the background probe.
namespace HelperRetry {
inline constexpr int attempts = 3;
inline constexpr double retryAfter = 30;
// 30 s doubled per failure, at most 600 s.
double probeDelay(int failures);
} // namespace HelperRetry

namespace LidLeaseHandoff {
// After a lost renewal: release unless the daemon still reports a hold (it then
// ends the hold itself once the app's connection is gone).
bool releaseAfterLostRenew(const std::optional<ClosedLidHelperStatus> &status);
} // namespace LidLeaseHandoff

} // namespace quendle
