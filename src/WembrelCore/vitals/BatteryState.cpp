#include "WembrelCore/vitals/BatteryState.h"

#include <QDir>
#include <QFile>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

const QVariantMap *internalBattery(const QList<QVariantMap> &sources)
{
    for (const QVariantMap &s : sources) {
        if (s.value(u"Type"_s).toString() == u"InternalBattery"_s)
            return &s;
    }
    return nullptr;
}

std::optional<qint64> integer(const QVariantMap &d, const QString &key)
{
    const QVariant v = d.value(key);
    if (v.typeId() != QMetaType::Int && v.typeId() != QMetaType::LongLong)
        return std::nullopt;
    return v.toLongLong();
}

std::optional<bool> boolean(const QVariantMap &d, const QString &key)
{
    const QVariant v = d.value(key);
    if (v.typeId() != QMetaType::Bool)
        return std::nullopt;
    return v.toBool();
}

QByteArray readSmall(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(256).trimmed();
}

} // namespace

std::optional<BatteryState> BatteryState::parse(const QList<QVariantMap> &sources)
{
    for (const QVariantMap &s : sources) {
        if (s.value(u"Type"_s).toString() != u"InternalBattery"_s)
            continue;
        const auto current = integer(s, u"Current Capacity"_s);
        const auto max = integer(s, u"Max Capacity"_s);
        if (!current || !max || *max <= 0 || *current < 0)
            continue;
        BatteryState b;
        b.percent = int(std::clamp<qint64>(*current * 100 / *max, 0, 100));
        b.isCharging = boolean(s, u"Is Charging"_s).value_or(false);
        b.onAC = s.value(u"Power Source State"_s).toString() == u"AC Power"_s;
        if (const auto m = integer(s, u"Time to Full Charge"_s))
            b.minutesToFull = int(*m);
        if (const auto m = integer(s, u"Time to Empty"_s))
            b.minutesToEmpty = int(*m);
        b.isCharged = boolean(s, u"Is Charged"_s).value_or(false);
        return b;
    }
    return std::nullopt;
}

namespace PowerSources {

BatteryReading reading(const QList<QVariantMap> &sources)
{
    const QVariantMap *battery = internalBattery(sources);
    if (!battery)
        return {};
    BatteryReading r;
    const auto current = integer(*battery, u"Current Capacity"_s);
    const auto max = integer(*battery, u"Max Capacity"_s);
    if (current && max && *max > 0)
        r.percent = int(std::round(double(*current) / double(*max) * 100));
    r.onAC = battery->value(u"Power Source State"_s).toString() == u"AC Power"_s;
    if (const auto charging = boolean(*battery, u"Is Charging"_s); charging && *charging)
        r.charging = true;
    else
        r.charging = r.onAC && r.percent.value_or(0) >= 100;
    return r;
}

QList<QVariantMap> fromSysfs(const QString &root)
{
    const QDir dir(root);
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    bool mains = false;
    for (const QString &name : names) {
        const QString type = QString::fromLatin1(readSmall(dir.filePath(name + u"/type"_s)));
        if ((type == u"Mains"_s || type.startsWith(u"USB"_s)) && readSmall(dir.filePath(name + u"/online"_s)) == "1")
            mains = true;
    }
    QList<QVariantMap> out;
    for (const QString &name : names) {
        const QString base = dir.filePath(name) + u'/';
        if (readSmall(base + u"type"_s) != "Battery")
            continue;
        QVariantMap d;
        // Mice, keyboards and headsets report scope "Device".
        d.insert(u"Type"_s, readSmall(base + u"scope"_s) == "Device" ? u"Device"_s : u"InternalBattery"_s);
        d.insert(u"Name"_s, name);
        bool ok = false;
        const int capacity = readSmall(base + u"capacity"_s).toInt(&ok);
        if (ok) {
            d.insert(u"Current Capacity"_s, capacity);
            d.insert(u"Max Capacity"_s, 100);
        }
        const QByteArray status = readSmall(base + u"status"_s);
        if (!status.isEmpty())
            d.insert(u"Is Charging"_s, status == "Charging");
        d.insert(u"Is Charged"_s, status == "Full");
        d.insert(u"Power Source State"_s, mains ? u"AC Power"_s : u"Battery Power"_s);
        out.append(d);
    }
    return out;
}

BatteryReading readBatteryState(const QString &root) { return reading(fromSysfs(root)); }

} // namespace PowerSources

} // namespace quendle
