#include "WembrelCore/keepawake/KeepAwakeInputs.h"

#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/keepawake/KeepAwakeLog.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

std::optional<QString> recapStopText(const QString &reason)
{
    if (reason == u"battery"_s)
        return u"battery low"_s;
    if (reason == u"thermal"_s)
        return u"too hot"_s;
    if (reason == u"unplugged"_s)
        return u"unplugged"_s;
    if (reason == u"deadline"_s)
        return u"longest run reached"_s;
    return std::nullopt;
}

} // namespace

std::optional<KeepAwakeRecap> KeepAwakeRecap::build(const QList<KeepAwakeLogEntry> &entries, const QDateTime &openedAt,
                                                     const ClockText &clock)
{
    QList<KeepAwakeLogEntry> before;
    for (const KeepAwakeLogEntry &e : entries) {
        if (e.date <= openedAt)
            before.append(e);
    }
    std::stable_sort(before.begin(), before.end(),
                     [](const KeepAwakeLogEntry &a, const KeepAwakeLogEntry &b) { return a.date < b.date; });

    const auto closing = std::find_if(before.crbegin(), before.crend(),
                                      [](const KeepAwakeLogEntry &e) { return e.event == u"lidClosed"_s; });
    if (closing == before.crend() || closing->reason.isEmpty())
        return std::nullopt;
    const KeepAwakeLogEntry closed = *closing;
    if (double(closed.date.msecsTo(openedAt)) / 1000.0 < minClosed)
        return std::nullopt;

    KeepAwakeRecap recap;
    recap.closedAt = closed.date;
    recap.openedAt = openedAt;
    recap.rows = {{closed.date, Kind::lidClosed, u"Lid closed — "_s + closed.reason + u" was working"_s},
                  {closed.date, Kind::keptRunning, u"Kept running with the lid closed"_s}};

    std::optional<std::pair<QDateTime, QString>> stop;
    bool slept = false;
    std::optional<std::pair<QDateTime, QString>> finish;
    for (const KeepAwakeLogEntry &e : before) {
        if (e.date < closed.date)
            continue;
        if (e.event == u"guardrail"_s && !stop) {
            if (const auto text = recapStopText(e.reason)) {
                stop = {e.date, *text};
                recap.rows.append({e.date, Kind::stopped, u"Stopped — "_s + *text});
            }
        } else if (e.event == u"slept"_s && !slept) {
            slept = true;
            QString battery;
            if (closed.battery && e.battery)
                battery = u" · battery "_s + QString::number(*closed.battery) + u"% → "_s + QString::number(*e.battery)
                    + u'%';
            recap.rows.append({e.date, Kind::slept, PlatformWords::capitalized(PlatformWords::computer) + u" went to sleep"_s + battery});
        } else if (e.event == u"workDone"_s && !finish) {
            const QString worker = e.reason.isEmpty() ? closed.reason : e.reason;
            const qint64 minutes = std::max<qint64>(1, closed.date.secsTo(e.date) / 60);
            finish = {e.date, worker};
            recap.rows.append({e.date, Kind::finished, worker + u" finished ("_s + QString::number(minutes) + u" min)"_s});
        }
    }

    const auto clockOf = [&](const QDateTime &d) { return clock ? clock(d) : d.toString(u"HH:mm"_s); };
    if (stop)
        recap.summary = u"Quendle stopped at "_s + clockOf(stop->first) + u" ("_s + stop->second
            + u") and let your "_s + PlatformWords::computer + u" sleep."_s;
    else if (finish)
        recap.summary = finish->second + u" finished at "_s + clockOf(finish->first)
            + (slept ? u", then your "_s + PlatformWords::computer + u" slept. Nothing was cut off."_s : u". Nothing was cut off."_s);
    else
        recap.summary = closed.reason + u" kept running the whole time."_s;

    if (recap.rows.size() > maxRows)
        recap.rows.resize(maxRows);
    return recap;
}

} // namespace quendle
