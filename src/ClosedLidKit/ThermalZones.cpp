#include "ClosedLidKit/ThermalZones.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace quendle {

namespace {

std::optional<qint64> thermalNumberAt(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const qint64 value = file.read(64).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QString thermalTextAt(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.read(64).trimmed()) : QString();
}

} // namespace

ThermalLevel ThermalZones::level(const QList<Zone> &zones)
{
    ThermalLevel worst = ThermalLevel::nominal;
    for (const Zone &zone : zones) {
        if (!zone.milliCelsius)
            continue;
        for (const Trip &trip : zone.trips) {
            if (*zone.milliCelsius < trip.milliCelsius || trip.milliCelsius <= 0)
                continue;
            ThermalLevel reached = ThermalLevel::nominal;
            if (trip.type == QLatin1StringView("critical"))
                reached = ThermalLevel::critical;
            else if (trip.type == QLatin1StringView("hot"))
                reached = ThermalLevel::serious;
            else if (trip.type == QLatin1StringView("passive"))
                reached = ThermalLevel::fair;
            worst = std::max(worst, reached);
        }
    }
    return worst;
}

QList<ThermalZones::Zone> ThermalZones::read(const QString &root)
{
    QList<Zone> zones;
    const QDir dir(root);
    for (const QString &name : dir.entryList({QStringLiteral("thermal_zone*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString base = dir.filePath(name) + u'/';
        Zone zone;
        zone.milliCelsius = thermalNumberAt(base + QStringLiteral("temp"));
        for (int i = 0; i < 32; ++i) {
            const QString prefix = base + QStringLiteral("trip_point_%1_").arg(i);
            const QString type = thermalTextAt(prefix + QStringLiteral("type"));
            if (type.isEmpty())
                break;
            if (const auto temp = thermalNumberAt(prefix + QStringLiteral("temp")))
                zone.trips.append(Trip{type, *temp});
        }
        zones.append(zone);
    }
    return zones;
}

} // namespace quendle
