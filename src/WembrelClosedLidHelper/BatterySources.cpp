#include "WembrelClosedLidHelper/BatterySources.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace quendle {

namespace {

QString batteryTextAt(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.read(128).trimmed()) : QString();
}

std::optional<qint64> batteryNumberAt(const QString &path)
{
    bool ok = false;
    const qint64 v = batteryTextAt(path).toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

} // namespace

std::optional<LidBattery> BatterySources::reading(const QList<Source> &sources)
{
    for (const Source &s : sources) {
        if (!s.internalBattery)
            continue;
        LidBattery battery;
        if (s.currentCapacity && s.maxCapacity && *s.maxCapacity > 0)
            battery.percent = qint64(std::llround(double(*s.currentCapacity) * 100.0 / double(*s.maxCapacity)));
        battery.onAC = s.onAC;
        const bool full = battery.percent.value_or(0) >= 100;
        if (s.isCharging)
            battery.charging = (s.onAC && !*s.isCharging) ? full : *s.isCharging;
        else
            battery.charging = s.onAC && full;
        return battery;
    }
    return std::nullopt;
}

QList<BatterySources::Source> BatterySources::readSysfs(const QString &root)
{
    const QDir dir(root);
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    bool onAC = false;
    for (const QString &name : names) {
        const QString base = dir.filePath(name) + u'/';
        if (batteryTextAt(base + QStringLiteral("type")) == QLatin1StringView("Mains")
            && batteryTextAt(base + QStringLiteral("online")) == QLatin1StringView("1"))
            onAC = true;
    }
    QList<Source> sources;
    for (const QString &name : names) {
        const QString base = dir.filePath(name) + u'/';
        if (batteryTextAt(base + QStringLiteral("type")) != QLatin1StringView("Battery"))
            continue;
        Source s;
        // Peripherals (mice, headsets) report scope "Device".
        s.internalBattery = batteryTextAt(base + QStringLiteral("scope")) != QLatin1StringView("Device");
        s.onAC = onAC;
        const auto energyNow = batteryNumberAt(base + QStringLiteral("energy_now"));
        const auto energyFull = batteryNumberAt(base + QStringLiteral("energy_full"));
        const auto chargeNow = batteryNumberAt(base + QStringLiteral("charge_now"));
        const auto chargeFull = batteryNumberAt(base + QStringLiteral("charge_full"));
        if (energyNow && energyFull) {
            s.currentCapacity = energyNow;
            s.maxCapacity = energyFull;
        } else if (chargeNow && chargeFull) {
            s.currentCapacity = chargeNow;
            s.maxCapacity = chargeFull;
        } else if (const auto capacity = batteryNumberAt(base + QStringLiteral("capacity"))) {
            s.currentCapacity = capacity;
            s.maxCapacity = 100;
        }
        const QString status = batteryTextAt(base + QStringLiteral("status"));
        if (status == QLatin1StringView("Charging"))
            s.isCharging = true;
        else if (status == QLatin1StringView("Discharging") || status == QLatin1StringView("Not charging")
                 || status == QLatin1StringView("Full"))
            s.isCharging = false;
        sources.append(s);
    }
    return sources;
}

} // namespace quendle
