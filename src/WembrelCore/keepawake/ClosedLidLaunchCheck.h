#pragma once

#include "ClosedLidKit/ClosedLidHelperStatus.h"
#include "WembrelCore/keepawake/KeepAwakeInputs.h"

#include <QString>

#include <functional>
#include <memory>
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

// Waits `seconds`, then runs `then` (also when the wait was cut short).
using Sleep = std::function<void(double seconds, std::function<void()> then)>;

// Runs `operation` up to `attempts` times (at least once) until it answers a
// value, waiting `wait` seconds between tries while `keepGoing` holds; `done`
// gets the value, or none. Everything runs on the caller's thread.
template <typename T>
void ask(int attempts, double wait, std::function<bool()> keepGoing,
         std::function<void(std::function<void(std::optional<T>)>)> operation,
         std::function<void(std::optional<T>)> done, Sleep sleep)
{
    struct Run : std::enable_shared_from_this<Run> {
        int left = 1;
        double wait = 0;
        std::function<bool()> keepGoing;
        std::function<void(std::function<void(std::optional<T>)>)> operation;
        std::function<void(std::optional<T>)> done;
        Sleep sleep;

        void attempt()
        {
            --left;
            auto self = this->shared_from_this();
            operation([self](std::optional<T> value) { self->answered(std::move(value)); });
        }
        void answered(std::optional<T> value)
        {
            if (value || left <= 0 || !keepGoing()) {
                done(std::move(value));
                return;
            }
            auto self = this->shared_from_this();
            sleep(wait, [self] {
                if (!self->keepGoing())
                    self->done(std::nullopt);
                else
                    self->attempt();
            });
        }
    };
    auto run = std::make_shared<Run>();
    run->left = attempts < 1 ? 1 : attempts;
    run->wait = wait;
    run->keepGoing = keepGoing ? std::move(keepGoing) : [] { return true; };
    run->operation = std::move(operation);
    run->done = std::move(done);
    run->sleep = std::move(sleep);
    run->attempt();
}
} // namespace HelperRetry

namespace LidLeaseHandoff {
// After a lost renewal: release unless the daemon still reports a hold (it then
// ends the hold itself once the app's connection is gone).
bool releaseAfterLostRenew(const std::optional<ClosedLidHelperStatus> &status);
} // namespace LidLeaseHandoff

} // namespace quendle
