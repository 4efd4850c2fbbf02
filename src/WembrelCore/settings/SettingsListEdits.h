#pragma once

#include "WembrelCore/timers/ClockZone.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Edits of the user-edited lists in settings. Each returns the new list, or
// its input unchanged when the edit is not allowed, so a refused edit writes
// nothing. Pure; any thread.
namespace quendle {

namespace WorldClock {

constexpr int maxZones = 24;

// The city part of a time-zone identifier ("America/Los_Angeles" gives "Los Angeles").
QString cityName(const QString &tzID);
// Suggestions for the add-a-zone field: city names that begin with the query,
// then those that contain it.
QStringList searchZones(const QString &query, const QSet<QString> &excluding, int limit, const QStringList &all);
QList<ClockZone> adding(const QList<ClockZone> &zones, const QString &tzID);
QList<ClockZone> renaming(const QList<ClockZone> &zones, const QString &tzID, const QString &label);
QList<ClockZone> moving(const QList<ClockZone> &zones, const QString &tzID, int offset);

} // namespace WorldClock

namespace PortRules {

constexpr int maxPorts = 200;

// Removes every occurrence of a listed port, or appends a new valid one.
QList<qint64> toggled(qint64 port, const QList<qint64> &ports);

} // namespace PortRules

namespace ClipExclusion {

constexpr int maxApps = 100;
constexpr int maxIdentifierLength = 200;

QStringList adding(const QString &bundleID, const QStringList &list);

} // namespace ClipExclusion

} // namespace quendle
