#include "WembrelCore/keepawake/StepAwayRecords.h"

using namespace Qt::Literals::StringLiterals;

namespace quendle {

QString AwayTally::rootSession(const QString &path)
{
    static const QString marker = u"/subagents/"_s;
    const qsizetype at = path.indexOf(marker);
    return at < 0 ? path : path.left(at) + u".jsonl"_s;
}

void AwayTally::noteFinished(const QString &session, const QString &agent, const QString &project, const QDateTime &at)
{
    const Item item{agent, project, std::nullopt};
    finished.insert(session, item);
    latest.insert(session, {false, item, at});
}

void AwayTally::noteNeedsYou(const QString &session, const QString &agent, const QString &project,
                             const std::optional<QString> &app, const QDateTime &at)
{
    const Item item{agent, project, app};
    latest.insert(session, {true, item, at});
    if (!needs.contains(session)) {
        needs.insert(session, item);
        needsOrder.append(session);
    }
}

namespace {

std::optional<QString> awayTallyProject(const QString &project)
{
    return project.isEmpty() ? std::nullopt : std::optional<QString>(project);
}

bool awayTallyRunning(const QSet<QString> &running, const QString &session)
{
    return running.contains(u"session:"_s + session);
}

} // namespace

StepAway::Outcome AwayTally::outcome(const QSet<QString> &running, const std::optional<QString> &working,
                                     const std::optional<StepAway::Stop> &stopped) const
{
    // Oldest waiting report first; ties go to the session id so the answer is stable.
    const Latest *waiting = nullptr;
    QString waitingID;
    const Latest *done = nullptr;
    QString doneID;
    for (auto it = latest.cbegin(); it != latest.cend(); ++it) {
        const Latest &entry = it.value();
        if (entry.needsYou) {
            if (!waiting || entry.at < waiting->at || (entry.at == waiting->at && it.key() < waitingID)) {
                waiting = &entry;
                waitingID = it.key();
            }
        } else if (!awayTallyRunning(running, it.key())) {
            if (!done || entry.at > done->at || (entry.at == done->at && it.key() < doneID)) {
                done = &entry;
                doneID = it.key();
            }
        }
    }
    if (waiting)
        return {StepAway::Outcome::Waiting{waiting->item.agent, awayTallyProject(waiting->item.project),
                                           waiting->item.app}};
    if (stopped)
        return {StepAway::Outcome::Stopped{*stopped}};
    if (done)
        return {StepAway::Outcome::Finished{done->item.agent, awayTallyProject(done->item.project), done->at}};
    if (working)
        return {StepAway::Outcome::StillWorking{*working}};
    return {};
}

int AwayTally::finishedCount(const QSet<QString> &running) const
{
    int count = 0;
    for (auto it = finished.cbegin(); it != finished.cend(); ++it) {
        if (!awayTallyRunning(running, it.key()))
            ++count;
    }
    return count;
}

std::optional<AwayTally::Item> AwayTally::firstNeedsYou() const
{
    if (needsOrder.isEmpty())
        return std::nullopt;
    return needs.value(needsOrder.constFirst());
}

QString AwaySummary::headline() const
{
    const int minutes = duration < 60 ? 1 : duration / 60;
    const QString length = minutes < 60
        ? QString::number(minutes) + u" m"_s
        : QString::number(minutes / 60) + u" h "_s + QString::number(minutes % 60) + u" m"_s;
    return u"While you were away \u00b7 "_s + length;
}

QString AwaySummary::detail() const
{
    QStringList parts;
    if (agentsFinished >= 1)
        parts.append(QString::number(agentsFinished) + (agentsFinished == 1 ? u" agent"_s : u" agents"_s)
                     + u" finished"_s);
    if (needsYou >= 1)
        parts.append(QString::number(needsYou) + u" needs you"_s);
    else if (parts.isEmpty())
        parts.append(u"Nothing needed you"_s);
    if (networkDrops > 0) {
        QString drops = u"network dropped "_s + QString::number(networkDrops) + u'\u00d7';
        if (droppedSeconds)
            drops += *droppedSeconds <= 59 ? u" (< 1 m)"_s : u" ("_s + QString::number(*droppedSeconds / 60) + u" m)"_s;
        parts.append(drops);
    }
    if (stopped) {
        switch (*stopped) {
        case Stopped::batteryLow:
            parts.append(u"stopped: battery low"_s);
            break;
        case Stopped::thermal:
            parts.append(u"stopped: too hot"_s);
            break;
        case Stopped::durationCap:
            parts.append(u"stopped: time limit"_s);
            break;
        }
    }
    return parts.join(u" \u00b7 "_s);
}

namespace ScreenNeedingWork {

const QStringList &defaults()
{
    static const QStringList names{u"cliclick"_s, u"Keyboard Maestro Engine"_s, u"OBS"_s,
                                   u"Hammerspoon"_s, u"Kap"_s, u"ScreenFlow"_s};
    return names;
}

const QStringList &linuxNames()
{
    static const QStringList names{u"obs"_s};
    return names;
}

QStringList match(const QStringList &names, const QStringList &extra)
{
    QSet<QString> wanted(defaults().begin(), defaults().end());
    for (const QString &name : linuxNames())
        wanted.insert(name);
    for (const QString &name : extra)
        wanted.insert(name);
    QStringList out;
    for (const QString &name : names) {
        if (wanted.contains(name))
            out.append(name);
    }
    return out;
}

} // namespace ScreenNeedingWork

} // namespace quendle
