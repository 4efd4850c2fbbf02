#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <array>
#include <optional>

namespace quendle {

// Why a closed-lid hold stopped; travels as its raw string.
enum class LidStopReason { released, connectionLost, leaseLapsed, deadline, battery, thermal, launchCleanup, shutdown, failed };

namespace LidStopReasons {
// Every case, in declaration order.
const std::array<LidStopReason, 9> &allCases();
QString rawValue(LidStopReason reason);
// Exact match only: "leaselapsed" is not a reason.
std::optional<LidStopReason> fromRawValue(const QString &raw);
} // namespace LidStopReasons

// The active closed-lid hold.
struct LidHold {
    QDateTime startedAt;
    QDateTime leaseUntil;
    QDateTime deadline;
    qint64 leaseSeconds = 0;
    qint64 batteryFloor = 0;

    // None unless all five keys are present with the right types.
    static std::optional<LidHold> fromJson(const QJsonObject &object);

    friend bool operator==(const LidHold &, const LidHold &) = default;
};

// What a client asks for, always clamped into range.
struct LidHoldTerms {
    struct Range {
        qint64 lower;
        qint64 upper;
        constexpr qint64 clamp(qint64 value) const { return value < lower ? lower : (value > upper ? upper : value); }
    };
    static constexpr Range leaseRange{30, 900};
    static constexpr Range deadlineRange{60, 28800};
    static constexpr Range floorRange{5, 50};

    LidHoldTerms(qint64 leaseSeconds, qint64 hardDeadlineSeconds, qint64 batteryFloor)
        : m_leaseSeconds(leaseRange.clamp(leaseSeconds)),
          m_hardDeadlineSeconds(deadlineRange.clamp(hardDeadlineSeconds)),
          m_batteryFloor(floorRange.clamp(batteryFloor))
    {}

    qint64 leaseSeconds() const { return m_leaseSeconds; }
    qint64 hardDeadlineSeconds() const { return m_hardDeadlineSeconds; }
    qint64 batteryFloor() const { return m_batteryFloor; }

    friend bool operator==(const LidHoldTerms &, const LidHoldTerms &) = default;

private:
    qint64 m_leaseSeconds;
    qint64 m_hardDeadlineSeconds;
    qint64 m_batteryFloor;
};

// A reading of the internal battery; a machine without one has no reading at all.
struct LidBattery {
    std::optional<qint64> percent;
    bool charging = false;
    bool onAC = false;
    friend bool operator==(const LidBattery &, const LidBattery &) = default;
};

// How hot the machine runs; ordered by raw value.
enum class ThermalLevel : int { nominal = 0, fair = 1, serious = 2, critical = 3 };

namespace ThermalLevels {
// 0 to 3; any other value is no level.
std::optional<ThermalLevel> fromRawValue(qint64 raw);
// The system's own thermal state: 0 to 3 map alike, anything else counts as serious.
ThermalLevel fromSystemState(qint64 state);
} // namespace ThermalLevels

// The helper protocol's version, reported in every status.
namespace ClosedLidHelperVersion {
inline constexpr qint64 current = 5;
// Recorded beside the version; nothing reads it at run time.
inline constexpr char sourceDigest[] = "35855cafcb023429a910234a60478c214181339358e19c4349a1cdc58283deda";
} // namespace ClosedLidHelperVersion

// Dates in the helper's JSON: seconds since 2001-01-01 00:00:00 UTC.
namespace LidDates {
double toReferenceSeconds(const QDateTime &date);
QDateTime fromReferenceSeconds(double seconds);
} // namespace LidDates

} // namespace quendle
