#include "WembrelCore/keepawake/AwakeRadar.h"

#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/keepawake/KeepAwakeText.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

QString radarTimeLeft(double seconds)
{
    const qint64 s = std::llround(seconds);
    if (s <= 59)
        return QString::number(s) + u's';
    if (s <= 599)
        return QString::number(s / 60) + u"m "_s + QString::number(s % 60) + u's';
    return KeepAwakeText::elapsed(seconds);
}

} // namespace

AwakeRadar::Row AwakeRadar::sleepDisabledRow()
{
    return {sleepDisabledPID,
            u"Sleep turned off"_s,
            u"System setting (SleepDisabled) · set outside Quendle"_s,
            u"Blocks lid sleep"_s,
            Effect::stopsSleep,
            false,
            false};
}

QList<PowerAssertion> AwakeRadar::parse(const QMap<qint32, QList<QVariantMap>> &byProcess)
{
    QList<PowerAssertion> out;
    for (auto it = byProcess.constBegin(); it != byProcess.constEnd(); ++it) {
        for (const QVariantMap &d : it.value()) {
            const QVariant type = d.value(u"AssertType"_s);
            if (type.typeId() != QMetaType::QString)
                continue;
            PowerAssertion a;
            a.pid = it.key();
            a.type = type.toString();
            const QVariant level = d.value(u"AssertLevel"_s);
            const bool integerLevel = level.typeId() == QMetaType::Int || level.typeId() == QMetaType::LongLong
                || level.typeId() == QMetaType::UInt || level.typeId() == QMetaType::ULongLong;
            a.on = !(integerLevel && level.toLongLong() == 0);
            const QVariant process = d.value(u"Process Name"_s);
            a.process = process.typeId() == QMetaType::QString ? process.toString() : u"pid "_s + QString::number(it.key());
            const QVariant name = d.value(u"AssertName"_s);
            a.name = name.typeId() == QMetaType::QString ? name.toString() : QString();
            const QVariant reason = d.value(u"HumanReadableReason"_s);
            if (reason.typeId() == QMetaType::QString)
                a.reason = reason.toString();
            const QVariant started = d.value(u"AssertStartWhen"_s);
            if (started.typeId() == QMetaType::QDateTime)
                a.started = started.toDateTime();
            const QVariant left = d.value(u"AssertTimeoutTimeLeft"_s);
            bool numeric = false;
            const double leftSeconds = left.toDouble(&numeric);
            if (left.isValid() && left.typeId() != QMetaType::QString && numeric)
                a.timeLeft = leftSeconds;
            out.append(a);
        }
    }
    return out;
}

AwakeRadar::Effect AwakeRadar::effect(const QString &type)
{
    static const QStringList stops{u"PreventUserIdleSystemSleep"_s, u"PreventSystemSleep"_s, u"NoIdleSleepAssertion"_s,
                                   u"DenySystemSleep"_s};
    static const QStringList display{u"PreventUserIdleDisplaySleep"_s, u"NoDisplaySleepAssertion"_s};
    if (stops.contains(type))
        return Effect::stopsSleep;
    if (display.contains(type))
        return Effect::display;
    return Effect::system;
}

QString AwakeRadar::tag(Effect e, bool system)
{
    if (system)
        return u"System"_s;
    switch (e) {
    case Effect::stopsSleep: return u"Stops sleep"_s;
    case Effect::display: return u"Keeps display on"_s;
    case Effect::system: return u"Brief"_s;
    }
    return {};
}

bool AwakeRadar::isSystem(const std::optional<QString> &path)
{
    if (!path)
        return true;
    // The macOS folders, and the Linux ones of the same standing beside them.
    static const QStringList prefixes{u"/System/"_s, u"/usr/libexec/"_s, u"/usr/sbin/"_s, u"/sbin/"_s,
                                      u"/Library/Apple/"_s, u"/usr/lib/systemd/"_s, u"/lib/systemd/"_s};
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const QString &p) { return path->startsWith(p); });
}

bool AwakeRadar::canQuit(const PowerAssertion &a)
{
    return a.regularApp && a.path && !isSystem(a.path) && !a.path->startsWith(u"/usr/"_s)
        && !a.path->startsWith(u"/bin/"_s);
}

QList<AwakeRadar::Row> AwakeRadar::rows(const QList<PowerAssertion> &assertions, qint32 ownPID, const QDateTime &now)
{
    QList<qint32> order;
    QHash<qint32, PowerAssertion> pick;
    for (const PowerAssertion &a : assertions) {
        if (a.pid == ownPID || !a.on)
            continue;
        const auto it = pick.find(a.pid);
        if (it == pick.end()) {
            order.append(a.pid);
            pick.insert(a.pid, a);
        } else if (int(effect(a.type)) < int(effect(it->type))) {
            *it = a;
        }
    }

    struct Sorted {
        Row row;
        QDateTime at;
    };
    QList<Sorted> sorted;
    for (const qint32 pid : order) {
        const PowerAssertion &a = pick[pid];
        Row r;
        r.pid = pid;
        r.name = a.process;
        r.effect = effect(a.type);
        r.system = isSystem(a.path);
        r.tag = tag(r.effect, r.system);
        r.canQuit = canQuit(a);
        const QString text = ((a.reason && !a.reason->isEmpty()) ? *a.reason : a.name).trimmed();
        QString when;
        if (a.timeLeft && *a.timeLeft > 0)
            when = u"ends in "_s + radarTimeLeft(*a.timeLeft);
        else if (a.started)
            when = KeepAwakeText::elapsed(double(a.started->msecsTo(now)) / 1000.0);
        else
            when = u"brief"_s;
        const QString lead = r.system ? PlatformWords::capitalized(PlatformWords::system) : text.left(48);
        r.sub = lead.isEmpty() ? when : lead + u" · "_s + when;
        sorted.append({r, a.started.value_or(now)});
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Sorted &x, const Sorted &y) {
        if (x.row.system != y.row.system)
            return !x.row.system;
        if (x.row.effect != y.row.effect)
            return int(x.row.effect) < int(y.row.effect);
        return x.at < y.at;
    });
    QList<Row> out;
    for (const Sorted &s : sorted)
        out.append(s.row);
    return out;
}

} // namespace quendle
