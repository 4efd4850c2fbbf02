#pragma once

#include "ClosedLidKit/ClosedLidHelper.h"
#include "ClosedLidKit/LidHoldPlatform.h"

#include <QDBusUnixFileDescriptor>
#include <QObject>

#include <functional>

namespace quendle {

// The daemon's system: "sleep off" is a logind block inhibitor on
// sleep:handle-lid-switch held by this process (the kernel drops it if the
// daemon dies), the battery comes from UPower or /sys/class/power_supply, heat
// from the thermal zones' trip points, and "sleep now" is logind's Suspend.
// Nothing is cached: every reading is fresh.
class SystemPlatform : public LidHoldPlatform
{
public:
    explicit SystemPlatform(QString markerPath = ClosedLidHelper::holdMarker);

    // Lets the deferred lid check see whether a new hold started meanwhile.
    void setHoldProbe(std::function<bool()> holdActive) { m_holdActive = std::move(holdActive); }

    bool setSleepDisabled(bool disabled) override;
    // Whether this daemon holds its inhibitor: the part of "sleep off" it owns.
    bool sleepDisabled() override;
    std::optional<LidBattery> battery() override;
    ThermalLevel thermal() override;
    std::optional<bool> readMarker() override;
    bool writeMarker(bool prior) override;
    void removeMarker() override;
    void sleepIfLidClosed() override;
    void log(const QString &line) override;

    // Seconds between the end of a hold and the lid check.
    static constexpr int lidCheckDelayMs = 2000;

private:
    void checkLidNow();

    QString m_markerPath;
    QDBusUnixFileDescriptor m_inhibitor;
    std::function<bool()> m_holdActive;
    QObject m_context;
};

// One line on standard error, "closedlid-helper: " first, in one write.
void writeDaemonLog(const QString &line);

} // namespace quendle
