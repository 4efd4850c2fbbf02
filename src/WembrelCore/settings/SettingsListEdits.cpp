#include "WembrelCore/settings/SettingsListEdits.h"

#include "WembrelCore/foundation/GraphemeText.h"

#include <QTimeZone>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Trims spaces and tabs only; line breaks stay.
QString trimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace

namespace WorldClock {

QString cityName(const QString &tzID)
{
    const QStringList pieces = tzID.split(u'/', Qt::SkipEmptyParts);
    QString city = pieces.isEmpty() ? tzID : pieces.last();
    return city.replace(u'_', u' ');
}

QStringList searchZones(const QString &query, const QSet<QString> &excluding, int limit, const QStringList &all)
{
    const QString q = trimBlanks(query).toLower();
    if (q.isEmpty() || limit <= 0)
        return {};
    QStringList starts;
    QStringList contains;
    for (const QString &id : all) {
        if (excluding.contains(id))
            continue;
        const QString name = cityName(id).toLower();
        if (name.startsWith(q))
            starts.append(id);
        else if (name.contains(q))
            contains.append(id);
    }
    std::sort(starts.begin(), starts.end());
    std::sort(contains.begin(), contains.end());
    return (starts + contains).mid(0, limit);
}

QList<ClockZone> adding(const QList<ClockZone> &zones, const QString &tzID)
{
    const bool present = std::any_of(zones.begin(), zones.end(), [&](const ClockZone &z) { return z.tzID == tzID; });
    if (present || zones.size() >= maxZones)
        return zones;
    if (tzID.isEmpty() || !QTimeZone::isTimeZoneIdAvailable(tzID.toUtf8()))
        return zones;
    QList<ClockZone> out = zones;
    out.append(ClockZone(cityName(tzID), tzID));
    return out;
}

QList<ClockZone> renaming(const QList<ClockZone> &zones, const QString &tzID, const QString &label)
{
    const QString trimmed = trimBlanks(label);
    QList<ClockZone> out = zones;
    for (ClockZone &zone : out) {
        if (zone.tzID == tzID)
            zone = ClockZone(trimmed.isEmpty() ? cityName(zone.tzID) : trimmed, zone.tzID);
    }
    return out;
}

QList<ClockZone> moving(const QList<ClockZone> &zones, const QString &tzID, int offset)
{
    const auto it = std::find_if(zones.begin(), zones.end(), [&](const ClockZone &z) { return z.tzID == tzID; });
    if (it == zones.end())
        return zones;
    const qsizetype from = it - zones.begin();
    const qsizetype target = from + offset;
    if (target < 0 || target >= zones.size())
        return zones;
    QList<ClockZone> out = zones;
    out.swapItemsAt(from, target);
    return out;
}

} // namespace WorldClock

namespace PortRules {

QList<qint64> toggled(qint64 port, const QList<qint64> &ports)
{
    if (ports.contains(port)) {
        QList<qint64> out = ports;
        out.removeAll(port);
        return out;
    }
    if (port >= 1 && port <= 65535 && ports.size() < maxPorts) {
        QList<qint64> out = ports;
        out.append(port);
        return out;
    }
    return ports;
}

} // namespace PortRules

namespace ClipExclusion {

QStringList adding(const QString &bundleID, const QStringList &list)
{
    if (bundleID.isEmpty() || GraphemeText::count(bundleID) >= maxIdentifierLength || list.size() >= maxApps
        || list.contains(bundleID))
        return list;
    QStringList out = list;
    out.append(bundleID);
    return out;
}

} // namespace ClipExclusion

} // namespace quendle
