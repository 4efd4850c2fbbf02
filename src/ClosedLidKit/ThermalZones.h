#pragma once

#include "ClosedLidKit/LidHoldRecords.h"

#include <QList>
#include <QString>

#include <optional>

namespace quendle {

// The thermal level from the kernel's thermal zones: a zone at or above its
// "critical" trip point is critical, "hot" serious, "passive" fair.
namespace ThermalZones {

struct Trip {
    QString type;
    qint64 milliCelsius = 0;
};

struct Zone {
    std::optional<qint64> milliCelsius;
    QList<Trip> trips;
};

ThermalLevel level(const QList<Zone> &zones);
// Reads /sys/class/thermal (or another root, for tests).
QList<Zone> read(const QString &root = QStringLiteral("/sys/class/thermal"));

} // namespace ThermalZones

} // namespace quendle
