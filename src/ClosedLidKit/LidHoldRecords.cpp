#include "ClosedLidKit/LidHoldRecords.h"

#include <QJsonValue>
#include <QTimeZone>

#include <cmath>

namespace quendle {

namespace {

struct LidStopName {
    LidStopReason reason;
    const char *raw;
};

constexpr LidStopName lidStopNames[] = {
    {LidStopReason::released, "released"},       {LidStopReason::connectionLost, "connectionLost"},
    {LidStopReason::leaseLapsed, "leaseLapsed"}, {LidStopReason::deadline, "deadline"},
    {LidStopReason::battery, "battery"},         {LidStopReason::thermal, "thermal"},
    {LidStopReason::launchCleanup, "launchCleanup"}, {LidStopReason::shutdown, "shutdown"},
    {LidStopReason::failed, "failed"},
};

const QDateTime &lidReferenceDate()
{
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return reference;
}

std::optional<QDateTime> lidDateValue(const QJsonValue &value)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    return LidDates::fromReferenceSeconds(value.toDouble());
}

// A JSON number that is a whole 64-bit value.
std::optional<qint64> lidIntegerValue(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > 9.0e15)
        return std::nullopt;
    return qint64(d);
}

} // namespace

const std::array<LidStopReason, 9> &LidStopReasons::allCases()
{
    static const std::array<LidStopReason, 9> cases{
        LidStopReason::released,      LidStopReason::connectionLost, LidStopReason::leaseLapsed,
        LidStopReason::deadline,      LidStopReason::battery,        LidStopReason::thermal,
        LidStopReason::launchCleanup, LidStopReason::shutdown,       LidStopReason::failed};
    return cases;
}

QString LidStopReasons::rawValue(LidStopReason reason)
{
    for (const auto &n : lidStopNames) {
        if (n.reason == reason)
            return QString::fromLatin1(n.raw);
    }
    return {};
}

std::optional<LidStopReason> LidStopReasons::fromRawValue(const QString &raw)
{
    for (const auto &n : lidStopNames) {
        if (raw == QLatin1StringView(n.raw))
            return n.reason;
    }
    return std::nullopt;
}

std::optional<LidHold> LidHold::fromJson(const QJsonObject &object)
{
    const auto startedAt = lidDateValue(object.value(QLatin1StringView("startedAt")));
    const auto leaseUntil = lidDateValue(object.value(QLatin1StringView("leaseUntil")));
    const auto deadline = lidDateValue(object.value(QLatin1StringView("deadline")));
    const auto leaseSeconds = lidIntegerValue(object.value(QLatin1StringView("leaseSeconds")));
    const auto batteryFloor = lidIntegerValue(object.value(QLatin1StringView("batteryFloor")));
    if (!startedAt || !leaseUntil || !deadline || !leaseSeconds || !batteryFloor)
        return std::nullopt;
    return LidHold{*startedAt, *leaseUntil, *deadline, *leaseSeconds, *batteryFloor};
}

std::optional<ThermalLevel> ThermalLevels::fromRawValue(qint64 raw)
{
    if (raw < 0 || raw > 3)
        return std::nullopt;
    return ThermalLevel(int(raw));
}

ThermalLevel ThermalLevels::fromSystemState(qint64 state)
{
    return fromRawValue(state).value_or(ThermalLevel::serious);
}

double LidDates::toReferenceSeconds(const QDateTime &date)
{
    return double(lidReferenceDate().msecsTo(date)) / 1000.0;
}

QDateTime LidDates::fromReferenceSeconds(double seconds)
{
    // Clamp far outside any real date so the millisecond count stays finite.
    const double ms = std::clamp(seconds * 1000.0, -1.0e15, 1.0e15);
    return lidReferenceDate().addMSecs(qint64(std::llround(ms)));
}

} // namespace quendle
