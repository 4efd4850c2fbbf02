#pragma once

#include "ClosedLidKit/LidHoldRecords.h"

#include <QString>

#include <optional>

namespace quendle {

// Everything the lid-hold machine needs of the system. The daemon's system
// platform is the only implementation that touches it; tests use memory.
class LidHoldPlatform
{
public:
    virtual ~LidHoldPlatform() = default;

    // Turns the machine-wide "sleep off" on or off; whether the system accepted it.
    virtual bool setSleepDisabled(bool disabled) = 0;
    // "Sleep off" as the system reports it now; false when it cannot be read.
    virtual bool sleepDisabled() = 0;
    // The internal battery; none without one or when it cannot be read.
    virtual std::optional<LidBattery> battery() = 0;
    virtual ThermalLevel thermal() = 0;
    // The marker's recorded earlier setting; none without a marker.
    virtual std::optional<bool> readMarker() = 0;
    virtual bool writeMarker(bool prior) = 0;
    // A missing file or a failure is ignored.
    virtual void removeMarker() = 0;
    // A little later: sleep now if still no hold is active and the lid is closed.
    virtual void sleepIfLidClosed() = 0;
    virtual void log(const QString &line) = 0;
};

} // namespace quendle
