#include "WembrelCore/keepawake/KeepAwakeLog.h"

#include "WembrelCore/foundation/ReferenceDate.h"
#include "WembrelCore/settings/CorruptFile.h"
#include "WembrelCore/settings/PrivateFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

enum class KeepAwakeLogFamily { manual, auto_, lid };

struct KeepAwakeLogFamilyEvent {
    const char *event;
    KeepAwakeLogFamily family;
    bool opens;
};

constexpr KeepAwakeLogFamilyEvent keepAwakeLogFamilyEvents[] = {
    {"started", KeepAwakeLogFamily::manual, true},      {"stopped", KeepAwakeLogFamily::manual, false},
    {"autoHold", KeepAwakeLogFamily::auto_, true},      {"autoRelease", KeepAwakeLogFamily::auto_, false},
    {"closedLidOn", KeepAwakeLogFamily::lid, true},     {"closedLidOff", KeepAwakeLogFamily::lid, false},
};

} // namespace

const QStringList &KeepAwakeLogEntry::events()
{
    static const QStringList all{u"started"_s,   u"stopped"_s,   u"autoHold"_s,  u"autoRelease"_s,
                                 u"closedLidOn"_s, u"closedLidOff"_s, u"guardrail"_s, u"lidClosed"_s,
                                 u"lidOpened"_s, u"workDone"_s,  u"slept"_s,     u"woke"_s};
    return all;
}

QJsonObject KeepAwakeLogEntry::toJson() const
{
    QJsonObject object{{QStringLiteral("date"), ReferenceDate::secondsSinceEpoch(date)},
                       {QStringLiteral("event"), event},
                       {QStringLiteral("reason"), reason}};
    if (battery)
        object.insert(QStringLiteral("battery"), *battery);
    return object;
}

std::optional<KeepAwakeLogEntry> KeepAwakeLogEntry::fromJson(const QJsonObject &object)
{
    const QJsonValue date = object.value(QStringLiteral("date"));
    const QJsonValue event = object.value(QStringLiteral("event"));
    const QJsonValue reason = object.value(QStringLiteral("reason"));
    if (!date.isDouble() || !std::isfinite(date.toDouble()) || !event.isString() || !events().contains(event.toString())
        || !reason.isString())
        return std::nullopt;
    KeepAwakeLogEntry entry;
    entry.date = ReferenceDate::fromSecondsSinceEpoch(date.toDouble());
    entry.event = event.toString();
    entry.reason = reason.toString();
    const QJsonValue battery = object.value(QStringLiteral("battery"));
    if (!battery.isUndefined()) {
        const double b = battery.toDouble(std::nan(""));
        if (!battery.isDouble() || std::trunc(b) != b || std::fabs(b) > 1e9)
            return std::nullopt;
        entry.battery = int(b);
    }
    return entry;
}

void KeepAwakeLog::append(const KeepAwakeLogEntry &entry, const QDateTime &now)
{
    entries.append(entry);
    const QDateTime cutoff = now.addMSecs(-qint64(retention * 1000));
    entries.removeIf([&](const KeepAwakeLogEntry &e) { return e.date < cutoff; });
    if (entries.size() > maxEntries)
        entries.remove(0, entries.size() - maxEntries);
}

std::optional<StayHold> KeepAwakeLog::stayToResume(double hours, const QDateTime &now) const
{
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        if (it->event == u"started"_s && it->reason == u"stay awake"_s) {
            const QDateTime deadline = it->date.addMSecs(qint64(std::llround(hours * 3600 * 1000)));
            if (deadline > now)
                return StayHold{it->date, deadline};
            return std::nullopt;
        }
        if ((it->event == u"stopped"_s && it->reason.startsWith(u"stay awake"_s)) || it->event == u"guardrail"_s)
            return std::nullopt;
    }
    return std::nullopt;
}

QMap<QString, double> KeepAwakeLog::weeklySummary(const QDateTime &now) const
{
    const QDateTime cutoff = now.addMSecs(-qint64(retention * 1000));
    QList<KeepAwakeLogEntry> sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const KeepAwakeLogEntry &a, const KeepAwakeLogEntry &b) { return a.date < b.date; });

    QMap<QString, double> result;
    std::map<KeepAwakeLogFamily, KeepAwakeLogEntry> open;
    auto close = [&](KeepAwakeLogFamily family, const QDateTime &end) {
        const auto it = open.find(family);
        if (it == open.end())
            return;
        const QDateTime start = std::max(it->second.date, cutoff);
        if (end > start)
            result[it->second.reason] += double(start.msecsTo(end)) / 1000.0;
        open.erase(it);
    };
    auto closeAll = [&](const QDateTime &end) {
        for (const auto family : {KeepAwakeLogFamily::manual, KeepAwakeLogFamily::auto_, KeepAwakeLogFamily::lid})
            close(family, end);
    };

    for (const KeepAwakeLogEntry &e : sorted) {
        if (e.event == u"guardrail"_s) {
            closeAll(e.date);
            continue;
        }
        for (const auto &f : keepAwakeLogFamilyEvents) {
            if (e.event != QLatin1StringView(f.event))
                continue;
            close(f.family, e.date);
            if (f.opens)
                open.insert_or_assign(f.family, e);
        }
    }
    closeAll(now);
    return result;
}

QByteArray KeepAwakeLog::encode() const
{
    QJsonArray array;
    for (const KeepAwakeLogEntry &entry : entries)
        array.append(entry.toJson());
    return QJsonDocument(QJsonObject{{QStringLiteral("entries"), array}}).toJson(QJsonDocument::Compact);
}

std::optional<KeepAwakeLog> KeepAwakeLog::decode(const QByteArray &bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject() || !document.object().value(QStringLiteral("entries")).isArray())
        return std::nullopt;
    KeepAwakeLog log;
    for (const QJsonValue &value : document.object().value(QStringLiteral("entries")).toArray()) {
        if (!value.isObject())
            return std::nullopt;
        auto entry = KeepAwakeLogEntry::fromJson(value.toObject());
        if (!entry)
            return std::nullopt;
        log.entries.append(*entry);
    }
    return log;
}

KeepAwakeLogFile::Loaded KeepAwakeLogFile::load(const QString &path)
{
    // Copies a killed save left behind.
    PrivateFile::removeStaleTemporaries(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    file.close();
    if (auto log = KeepAwakeLog::decode(bytes))
        return {*log, true};
    // Keep the damaged history beside the new log rather than overwrite it.
    if (CorruptFile::isBlank(bytes))
        return {};
    return {{}, CorruptFile::quarantine(path)};
}

bool KeepAwakeLogFile::save(const QString &path, const KeepAwakeLog &log)
{
    return PrivateFile::write(path, log.encode());
}

} // namespace quendle
