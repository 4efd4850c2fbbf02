#include "WembrelCore/agents/AgentTimeline.h"

#include "WembrelCore/foundation/JsonFields.h"

#include "WembrelCore/foundation/GraphemeText.h"
#include "WembrelCore/foundation/ReferenceDate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace quendle {

namespace {

double timelineSeconds(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

bool timelineNew(const std::optional<QString> &given, const std::optional<QString> &stored)
{
    return given && (!stored || *stored != *given);
}

bool timelineSameDay(const QDateTime &a, const QDateTime &b, const QTimeZone &zone)
{
    return a.toTimeZone(zone).date() == b.toTimeZone(zone).date();
}

} // namespace

std::optional<double> AgentTimeline::Session::lastTurn() const
{
    qsizetype finished = -1;
    for (qsizetype i = steps.size() - 1; i >= 0; --i) {
        if (steps.at(i).state == State::finished) {
            finished = i;
            break;
        }
    }
    if (finished < 0)
        return std::nullopt;
    for (qsizetype i = finished - 1; i >= 0; --i) {
        if (steps.at(i).state == State::working)
            return timelineSeconds(steps.at(i).at, steps.at(finished).at);
    }
    return std::nullopt;
}

bool AgentTimeline::record(const QString &id, const QString &agent, const QString &project,
                           const std::optional<QString> &app, State state, const QDateTime &at, Source source,
                           bool hooksAuthoritative, const std::optional<QString> &tty,
                           const std::optional<QString> &branch, const std::optional<QString> &path)
{
    const auto found = std::find_if(sessions.begin(), sessions.end(), [&](const Session &s) { return s.id == id; });
    if (found == sessions.end()) {
        if (source == Source::transcript && hooksAuthoritative && state != State::working)
            return false;
        sessions.prepend(Session{id, agent, project, app, tty, branch, path, {Step{state, at}}});
        prune(at);
        return true;
    }
    const qsizetype index = found - sessions.begin();
    Session &stored = sessions[index];
    const bool newApp = timelineNew(app, stored.app);
    const bool newTty = timelineNew(tty, stored.tty);
    const bool newBranch = timelineNew(branch, stored.branch);
    const bool newPath = timelineNew(path, stored.path);
    const bool newState = state != stored.state();
    if (!newApp && !newTty && !newBranch && !newPath && !newState)
        return false;

    QList<Step> steps = stored.steps;
    if (newState) {
        const std::optional<State> last = steps.isEmpty() ? std::nullopt : std::optional<State>(steps.last().state);
        bool ignored = false;
        if (source == Source::transcript && (state == State::needsYou || state == State::finished))
            ignored = hooksAuthoritative || last == State::needsYou;
        else if (source == Source::transcript && state == State::working)
            ignored = !(at > stored.since());
        else if (source == Source::hook && state == State::needsYou && last == State::finished)
            ignored = timelineSeconds(stored.since(), at) < idlePromptWindow;
        if (ignored) {
            if (!newBranch && !newPath)
                return false;
            if (branch)
                stored.branch = branch;
            if (path)
                stored.path = path;
            return true;
        }
        steps.append(Step{state, at});
        while (steps.size() > maxSteps)
            steps.removeFirst();
    }

    Session updated = stored;
    if (app)
        updated.app = app;
    if (tty)
        updated.tty = tty;
    if (branch)
        updated.branch = branch;
    if (path)
        updated.path = path;
    if (!project.isEmpty())
        updated.project = project;
    updated.steps = steps;
    sessions.removeAt(index);
    sessions.prepend(updated);
    prune(at);
    return true;
}

void AgentTimeline::prune(const QDateTime &now)
{
    sessions.removeIf([&](const Session &s) { return timelineSeconds(s.since(), now) > retention; });
    if (sessions.size() > cap)
        sessions.resize(cap);
}

void AgentTimeline::clearFinished()
{
    sessions.removeIf([](const Session &s) { return s.state() == State::finished; });
}

void AgentTimeline::closeStale(const QDateTime &now, double idleAfter)
{
    for (Session &session : sessions) {
        if (session.state() == State::finished)
            continue;
        if (timelineSeconds(session.since(), now) > idleAfter)
            session.steps.append(Step{State::finished, session.since()});
    }
}

QString AgentTimeline::sessionID(const QString &agent, const QString &project) const
{
    for (const Session &session : sessions) {
        if (session.agent == agent && session.project == project)
            return session.id;
    }
    return agent + QLatin1Char('|') + project;
}

QList<std::pair<QString, QList<AgentTimeline::Session>>> AgentTimeline::byProject() const
{
    QList<Session> sorted = sessions;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Session &a, const Session &b) { return a.since() > b.since(); });
    QList<std::pair<QString, QList<Session>>> groups;
    for (const Session &session : sorted) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto &g) { return g.first == session.project; });
        if (group == groups.end())
            groups.append({session.project, {session}});
        else
            group->second.append(session);
    }
    return groups;
}

AgentTimeline::DailySummary AgentTimeline::summary(const QDateTime &on, const QTimeZone &zone) const
{
    DailySummary out;
    for (const Session &session : sessions) {
        const bool touchesDay = std::any_of(session.steps.cbegin(), session.steps.cend(),
                                            [&](const Step &step) { return timelineSameDay(step.at, on, zone); });
        if (!touchesDay)
            continue;
        const Step &last = session.steps.last();
        if (last.state == State::finished && timelineSameDay(last.at, on, zone))
            ++out.finished;
        if (last.state == State::working)
            ++out.working;
        if (std::any_of(session.steps.cbegin(), session.steps.cend(), [&](const Step &step) {
                return step.state == State::needsYou && timelineSameDay(step.at, on, zone);
            }))
            ++out.neededYou;
    }
    return out;
}

QString AgentTimeline::DailySummary::text() const
{
    QStringList parts;
    if (finished > 0)
        parts.append(QString::number(finished) + QStringLiteral(" finished"));
    if (neededYou > 0)
        parts.append(QString::number(neededYou) + QStringLiteral(" needed you"));
    if (working > 0)
        parts.append(QString::number(working) + QStringLiteral(" working"));
    if (parts.isEmpty())
        return QStringLiteral("No agent sessions yet today");
    return parts.join(QStringLiteral(" \u00B7 "));
}

QByteArray AgentTimeline::encode() const
{
    QJsonArray list;
    for (const Session &session : sessions) {
        QJsonObject o{{QStringLiteral("id"), session.id},
                      {QStringLiteral("agent"), session.agent},
                      {QStringLiteral("project"), session.project}};
        if (session.app)
            o.insert(QStringLiteral("app"), *session.app);
        if (session.tty)
            o.insert(QStringLiteral("tty"), *session.tty);
        if (session.branch)
            o.insert(QStringLiteral("branch"), *session.branch);
        if (session.path)
            o.insert(QStringLiteral("path"), *session.path);
        QJsonArray steps;
        for (const Step &step : session.steps) {
            steps.append(QJsonObject{{QStringLiteral("state"), enumName(step.state)},
                                     {QStringLiteral("at"), ReferenceDate::secondsSinceEpoch(step.at)}});
        }
        o.insert(QStringLiteral("steps"), steps);
        list.append(o);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("sessions"), list}}).toJson(QJsonDocument::Compact);
}


AgentTimeline::Loaded AgentTimeline::load(const QByteArray &bytes)
{
    if (std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return c == ' ' || c == '\n'; }))
        return {AgentTimeline{}, false};
    const Loaded corrupt{std::nullopt, true};
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return corrupt;
    const QJsonValue list = doc.object().value(QLatin1StringView("sessions"));
    if (!list.isArray())
        return corrupt;
    AgentTimeline timeline;
    for (const QJsonValue &item : list.toArray()) {
        if (!item.isObject())
            return corrupt;
        const QJsonObject o = item.toObject();
        const QJsonValue id = o.value(QLatin1StringView("id"));
        const QJsonValue agent = o.value(QLatin1StringView("agent"));
        const QJsonValue project = o.value(QLatin1StringView("project"));
        const QJsonValue steps = o.value(QLatin1StringView("steps"));
        if (!id.isString() || !agent.isString() || !project.isString() || !steps.isArray())
            return corrupt;
        Session session;
        session.id = id.toString();
        session.agent = agent.toString();
        session.project = project.toString();
        if (!readOptionalText(o, "app", session.app) || !readOptionalText(o, "tty", session.tty)
            || !readOptionalText(o, "branch", session.branch) || !readOptionalText(o, "path", session.path))
            return corrupt;
        for (const QJsonValue &stepValue : steps.toArray()) {
            const QJsonObject step = stepValue.toObject();
            const QJsonValue state = step.value(QLatin1StringView("state"));
            const QJsonValue at = step.value(QLatin1StringView("at"));
            const auto parsed = state.isString() ? enumFromName<State>(state.toString()) : std::nullopt;
            // A time past what an instant can hold (milliseconds in 64 bits) is damage, not a date.
            if (!stepValue.isObject() || !parsed || !at.isDouble() || !(std::fabs(at.toDouble()) < 9.0e15))
                return corrupt;
            const QDateTime when = ReferenceDate::fromSecondsSinceEpoch(at.toDouble());
            if (!when.isValid())
                return corrupt;
            session.steps.append(Step{*parsed, when});
        }
        timeline.sessions.append(session);
    }
    return {timeline, false};
}

QString AgentTimeline::normalize(const QString &name)
{
    QString kept;
    for (const char32_t c : name.toUcs4()) {
        const bool keep = QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == U'.' || c == U'_' || c == U'-' || c == U' ';
        if (keep)
            kept += QString::fromUcs4(&c, 1);
    }
    const QString joined = kept.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    if (joined == QLatin1String("session"))
        return {};
    return GraphemeText::prefix(joined, 80);
}

} // namespace quendle
