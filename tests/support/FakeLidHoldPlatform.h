#pragma once

#include "ClosedLidKit/LidHoldPlatform.h"

#include <QStringList>

namespace quendle {

// The system as the lid-hold machine sees it, in memory.
class FakeLidHoldPlatform : public LidHoldPlatform
{
public:
    bool sleepOff = false;
    bool acceptChanges = true;
    // Accepts turning sleep off but then reports it still on.
    bool reportsOffAfterSet = true;
    std::optional<LidBattery> batteryReading = LidBattery{100, true, true};
    ThermalLevel thermalLevel = ThermalLevel::nominal;
    std::optional<bool> marker;
    bool markerWritable = true;
    int sleepRequests = 0;
    QStringList lines;

    bool setSleepDisabled(bool disabled) override
    {
        if (!acceptChanges)
            return false;
        sleepOff = disabled && reportsOffAfterSet;
        return true;
    }
    bool sleepDisabled() override { return sleepOff; }
    std::optional<LidBattery> battery() override { return batteryReading; }
    ThermalLevel thermal() override { return thermalLevel; }
    std::optional<bool> readMarker() override { return marker; }
    bool writeMarker(bool prior) override
    {
        if (!markerWritable)
            return false;
        marker = prior;
        return true;
    }
    void removeMarker() override { marker.reset(); }
    void sleepIfLidClosed() override { ++sleepRequests; }
    void log(const QString &line) override { lines.append(line); }
};

} // namespace quendle
