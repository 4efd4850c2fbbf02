#include "WembrelCore/keepawake/StepAwayRecords.h"

#include "WembrelCore/foundation/PlatformWords.h"
using namespace Qt::Literals::StringLiterals;

namespace quendle {

QString AwayTimeline::symbol(Glyph glyph)
{
    switch (glyph) {
    case Glyph::lock:
        return u"lock"_s;
    case Glyph::needsYou:
        return u"bell"_s;
    case Glyph::finished:
        return u"checkmark.circle"_s;
    case Glyph::failed:
        return u"xmark.octagon"_s;
    case Glyph::battery:
        return u"battery.25"_s;
    case Glyph::thermal:
        return u"thermometer.high"_s;
    case Glyph::physical:
        return u"exclamationmark.shield"_s;
    case Glyph::slept:
        return u"moon"_s;
    case Glyph::timer:
        return u"timer"_s;
    case Glyph::network:
        break;
    }
    return u"wifi.exclamationmark"_s;
}

std::optional<int> AwayTimeline::append(Glyph glyph, const QString &title, const QString &sub, const QDateTime &at)
{
    if (!open() || entries.size() >= maxEntries)
        return std::nullopt;
    const int id = int(entries.size());
    entries.append({id, glyph, title, sub, at, false});
    return id;
}

void AwayTimeline::start(const QDateTime &at, std::optional<int> battery)
{
    *this = AwayTimeline{};
    startedAt = at;
    batteryStart = battery;
    append(Glyph::lock, u"You stepped away"_s, u"Screen locked"_s, at);
}

std::optional<int> AwayTimeline::record(const QString &kind, const QString &title, const QString &body,
                                        const QDateTime &at)
{
    if (!open())
        return std::nullopt;
    static const QHash<QString, Glyph> glyphs{
        {u"ai.stuck"_s, Glyph::needsYou},          {u"ai.finished"_s, Glyph::finished},
        {u"git.ciFail"_s, Glyph::failed},          {u"keepAwake.battery"_s, Glyph::battery},
        {u"keepAwake.thermal"_s, Glyph::thermal},  {u"keepAwake.awayPhysical"_s, Glyph::physical},
    };
    const auto glyph = glyphs.constFind(kind);
    if (glyph == glyphs.cend() || entries.size() >= maxEntries)
        return std::nullopt;
    const bool byKind = *glyph == Glyph::battery || *glyph == Glyph::thermal;
    const QString key = byKind ? kind : kind + u'|' + title + u'|' + body;
    // An earlier time than the last one counts as a repeat too.
    if (const auto seen = last.constFind(key); seen != last.cend() && double(seen->msecsTo(at)) / 1000.0 < repeatWindow)
        return std::nullopt;
    last.insert(key, at);
    return append(*glyph, title, body, at);
}

void AwayTimeline::markSent(int id)
{
    if (id >= 0 && id < entries.size())
        entries[id].sent = true;
}

void AwayTimeline::lidClosed()
{
    if (lidWasClosed || entries.isEmpty() || endedAt)
        return;
    lidWasClosed = true;
    entries[0].sub = u"Screen locked \u00b7 lid closed"_s;
}

void AwayTimeline::slept(const QDateTime &at, std::optional<int> battery)
{
    append(Glyph::slept, u"Your "_s + PlatformWords::computer + u" went to sleep"_s,
           battery ? u"Battery "_s + QString::number(*battery) + u'%' : QString(), at);
}

void AwayTimeline::stopped(const StepAway::Stop &stop, const QDateTime &at)
{
    switch (stop.kind) {
    case StepAway::Stop::Kind::durationCap:
        append(Glyph::timer, stop.title(), u"Then your "_s + PlatformWords::computer + u" could sleep"_s, at);
        return;
    case StepAway::Stop::Kind::batteryLow:
        record(u"keepAwake.battery"_s, stop.title(), QString(), at);
        return;
    case StepAway::Stop::Kind::thermal:
        record(u"keepAwake.thermal"_s, stop.title(), QString(), at);
        return;
    }
}

void AwayTimeline::end(const QDateTime &at, std::optional<int> battery, int networkDrops, int droppedSeconds)
{
    if (!open())
        return;
    if (networkDrops > 0) {
        const QString offline = droppedSeconds >= 60 ? StepAway::duration(droppedSeconds) : u"under a minute"_s;
        append(Glyph::network, u"Network dropped "_s + QString::number(networkDrops) + u'\u00d7',
               u"Offline "_s + offline + u" in all"_s, at);
    }
    endedAt = at;
    batteryEnd = battery;
}

int AwayTimeline::seconds() const
{
    if (!startedAt)
        return 0;
    const QDateTime until = endedAt.value_or(*startedAt);
    return int(startedAt->msecsTo(until) / 1000);
}

QString AwayTimeline::caption() const
{
    QString text = u"You were away "_s + StepAway::duration(seconds());
    if (batteryStart && batteryEnd)
        text += u" \u00b7 battery "_s + QString::number(*batteryStart) + u"% \u2192 "_s + QString::number(*batteryEnd)
            + u'%';
    return text;
}

} // namespace quendle
