#include "WembrelCore/agents/AISessionDetail.h"

#include "WembrelCore/agents/AgentModelName.h"
#include "WembrelCore/agents/ResumeCommand.h"
#include "WembrelCore/agents/StepTitle.h"
#include "WembrelCore/foundation/DistantPast.h"
#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/timers/ClockFormat.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace quendle::AISessionDetail {

namespace {

QString sessionDetailLowerFirst(const QString &text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toLower() + text.mid(1);
}

} // namespace

QString symbol(AgentStepKind kind)
{
    using K = AgentStepKind;
    switch (kind) {
    case K::edit: return QStringLiteral("pencil");
    case K::write: return QStringLiteral("square.and.pencil");
    case K::read: return QStringLiteral("doc.text");
    case K::search: return QStringLiteral("magnifyingglass");
    case K::command:
    case K::build:
    case K::install:
    case K::git: return QStringLiteral("terminal");
    case K::test: return QStringLiteral("checkmark.seal");
    case K::web: return QStringLiteral("globe");
    case K::agent: return QStringLiteral("person.2");
    case K::plan: return QStringLiteral("list.bullet");
    case K::tool: return QStringLiteral("wrench.and.screwdriver");
    }
    return QStringLiteral("wrench.and.screwdriver");
}

QList<Row> rows(const AgentTimeline::Session &session, const std::optional<SessionSteps> &feed)
{
    using State = AgentTimeline::State;
    const bool waitingNow = session.state() == State::needsYou;

    // A step that waits for approval shows as the wait, not as a step.
    QSet<QString> pendingIDs;
    if (waitingNow && feed) {
        for (const AgentStep &step : feed->pending)
            if (step.id)
                pendingIDs.insert(*step.id);
    }
    QList<AgentStep> shown;
    if (feed) {
        for (const AgentStep &step : feed->steps)
            if (!step.id || !pendingIDs.contains(*step.id))
                shown.append(step);
    }

    QList<Row> out;
    for (const StepTitle::Recent &entry : StepTitle::recent(shown, maxRows))
        out.append({entry.at, symbol(entry.kind), entry.failed ? Row::Tone::failed : Row::Tone::plain, entry.title, 0});

    const QDateTime cutoff = out.isEmpty() ? distantPast() : out.last().at;
    const QDateTime started = session.started();
    const QDateTime since = session.since();
    for (qsizetype i = session.steps.size() - 1; i >= 0; --i) {
        const AgentTimeline::Step &step = session.steps.at(i);
        if (step.at < cutoff && out.size() >= maxRows)
            continue;
        switch (step.state) {
        case State::working:
            if (step.at == started)
                out.append({step.at, QStringLiteral("play.circle"), Row::Tone::quiet, QStringLiteral("Started"), 0});
            break;
        case State::needsYou: {
            const QString text = step.at == since && waitingNow
                                     ? StepTitle::waitingFor(feed ? feed->waitingOn() : std::nullopt)
                                     : QStringLiteral("Waiting for you");
            out.append({step.at, QStringLiteral("hand.raised"), Row::Tone::waiting,
                        QStringLiteral("Waiting: ") + sessionDetailLowerFirst(text), 0});
            break;
        }
        case State::finished:
            out.append({step.at, QStringLiteral("checkmark.circle"), Row::Tone::done, QStringLiteral("Finished"), 0});
            break;
        }
    }

    std::stable_sort(out.begin(), out.end(), [](const Row &a, const Row &b) { return a.at > b.at; });
    if (out.size() > maxRows)
        out.resize(maxRows);
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i].index = int(i);
    return out;
}

int rowSlots(qsizetype rowCount)
{
    return int(std::clamp<qsizetype>(rowCount, 1, maxRows));
}

int frameHeight(qsizetype rowCount)
{
    return rowSlotHeight * rowSlots(rowCount) + frameBase;
}

int height(qsizetype rowCount)
{
    return frameHeight(rowCount) + chrome;
}

int height(const std::optional<AgentTimeline::Session> &session, const std::optional<SessionSteps> &feed)
{
    return height(session ? rows(*session, feed).size() : 0);
}

QString title(const std::optional<AgentTimeline::Session> &session,
              const QList<std::pair<QString, QString>> &knownProjects)
{
    if (!session)
        return QStringLiteral("Agent session");
    const QString agent = session->agent.isEmpty() ? QStringLiteral("Agent") : session->agent;
    return agent + QStringLiteral(" \u00B7 ") +
           AgentRowModel::projectName(session->path, session->project, knownProjects);
}

Header header(const AgentTimeline::Session &session, const std::optional<SessionSteps> &feed,
              const AgentRowModel::Clock &clock)
{
    auto time = [&clock](const QDateTime &at) { return ClockFormat::time(at, clock.zone, clock.uses24Hour); };
    QStringList facts;
    if (session.branch)
        facts << *session.branch;
    facts << QStringLiteral("started ") + time(session.started());
    if (feed) {
        if (const std::optional<int> percent = feed->contextPercent())
            facts << QString::number(*percent) + QStringLiteral("% context");
        if (const std::optional<QString> model = AgentModelName::shortName(feed->model))
            facts << *model;
    }
    Header out;
    out.facts = facts.join(QStringLiteral(" \u00B7 "));
    const QString at = time(session.since());
    switch (session.state()) {
    case AgentTimeline::State::working:
        out.status = QStringLiteral("Working since ") + at;
        out.tone = Header::Tone::secondary;
        break;
    case AgentTimeline::State::needsYou:
        out.status = QStringLiteral("Needs you since ") + at;
        out.tone = Header::Tone::warn;
        break;
    case AgentTimeline::State::finished:
        out.status = QStringLiteral("Finished ") + at;
        out.tone = Header::Tone::ok;
        break;
    }
    return out;
}

bool canResume(const AgentTimeline::Session &session)
{
    return ResumeCommand::make(session.agent, session.id, session.path).has_value();
}

QList<Action> actions(const AgentTimeline::Session &session, const std::optional<QString> &pendingTitle)
{
    using K = Action::Kind;
    QList<Action> out;
    if (pendingTitle)
        out.append({K::answer, QStringLiteral("Answer"), QStringLiteral("hand.raised"), true, *pendingTitle,
                    std::nullopt, 0});
    out.append({K::openTerminal, QStringLiteral("Open Terminal"), QStringLiteral("terminal"), !pendingTitle, {},
                QStringLiteral("ai.detail.open"), 0});
    int column = 1;
    if (canResume(session))
        out.append({K::copyResume, QStringLiteral("Copy resume command"), QStringLiteral("doc.on.doc"), false,
                    QStringLiteral("Copy the command that continues this session in a terminal"),
                    QStringLiteral("ai.detail.resume"), column++});
    out.append({K::showTranscript, QStringLiteral("Show transcript"), std::nullopt, false,
                QStringLiteral("Show its transcript file in ") + PlatformWords::files, QStringLiteral("ai.detail.transcript"), column});
    return out;
}

} // namespace quendle::AISessionDetail
