#include "WembrelCore/agents/SessionRowModel.h"

#include "WembrelCore/agents/AgentSessionGroups.h"
#include "WembrelCore/agents/LimitPace.h"
#include "WembrelCore/agents/RestartRule.h"
#include "WembrelCore/agents/StepTitle.h"
#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/timers/ClockFormat.h"

#include <QFileInfo>

namespace quendle::AgentRowModel {

namespace {

QString sessionRowLowerFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toLower();
    return text;
}

} // namespace

bool folderPresent(const std::optional<QString> &folder)
{
    return folder && folder->startsWith(QLatin1Char('/')) && QFileInfo::exists(*folder);
}

ResumeButton resumeButton(bool present, bool primary, const QString &id, const std::optional<QString> &copied)
{
    if (present)
        return {QStringLiteral("Resume"), QStringLiteral("play.fill"), primary,
                QStringLiteral("Open a terminal in the project and continue this session"), true};
    return {copied == id ? QStringLiteral("Copied") : QStringLiteral("Copy command"), QStringLiteral("doc.on.doc"),
            false,
            QStringLiteral("The folder was moved or deleted \u2014 copy the resume command to run it yourself"), false};
}

QList<MenuItem> historyMenu(bool present, bool canHide)
{
    using A = MenuItem::Action;
    QList<MenuItem> items = {
        {A::resume, QStringLiteral("Resume in Terminal"), present, false, {}},
        {A::copyCommand, QStringLiteral("Copy resume command"), true, false, {}},
        {A::showTranscript, QStringLiteral("Show transcript"), true, false, {}},
        {A::openFolder, QStringLiteral("Open folder in ") + PlatformWords::files, present, false, {}},
    };
    if (canHide)
        items.append({A::hide, QStringLiteral("Hide from history"), true, true,
                      QStringLiteral("Hide it from this list \u2014 the transcript file stays where it is")});
    return items;
}

int restartCardHeight(int sessions)
{
    return sessions <= 0 ? 0 : restartHeaderHeight + rowHeight * sessions + (sessions - 1);
}

QString restartHeader(const std::optional<AgentRestartInfo> &restart, const Clock &clock)
{
    QString text = QStringLiteral("STOPPED BY RESTART \u00B7 ");
    if (restart)
        text += ClockFormat::time(restart->boot, clock.zone, clock.uses24Hour);
    return text;
}

QString restartLine(const AgentTimeline::Session &session, const std::optional<AgentRestartInfo> &restart,
                    bool resumed, const std::optional<SessionSteps> &steps, const QString &terminalTitle,
                    const Clock &clock)
{
    if (resumed)
        return QStringLiteral("Resumed in ") + terminalTitle + QStringLiteral(" \u00B7 just now");

    QDateTime lastWrite = distantPast();
    if (restart)
        lastWrite = restart->last.value(session.id, distantPast());
    QDateTime activity = session.since();
    for (auto it = session.steps.crbegin(); it != session.steps.crend(); ++it) {
        if (it->state != AgentTimeline::State::finished) {
            activity = it->at;
            break;
        }
    }
    const QDateTime end = lastWrite > activity ? lastWrite : activity;
    const QString clockText = QStringLiteral("last ") + ClockFormat::time(end, clock.zone, clock.uses24Hour);

    if (RestartRule::wasState(session) == AgentTimeline::State::needsYou) {
        const QString waiting = StepTitle::waitingFor(steps ? steps->waitingOn() : std::nullopt);
        return QStringLiteral("Waiting for you: ") + sessionRowLowerFirst(waiting) + QStringLiteral(" \u00B7 ") +
               clockText;
    }
    const std::optional<AgentStep> last = steps ? steps->last() : std::nullopt;
    const QString doing = last ? StepTitle::live(*last) : QStringLiteral("Working");
    const double seconds = double(session.started().secsTo(end));
    return QStringLiteral("Was ") + sessionRowLowerFirst(doing) + QStringLiteral(" \u00B7 ") +
           LimitPace::duration(seconds) + QStringLiteral(" \u00B7 ") + clockText;
}

QString focusLabel(const QString &agent, const QString &project, const QString &line)
{
    return QStringList{agent.isEmpty() ? QStringLiteral("Agent") : agent, project, line}.join(QStringLiteral(", "));
}

QString projectName(const std::optional<QString> &path, const QString &project,
                    const QList<std::pair<QString, QString>> &knownProjects)
{
    QList<AgentSessionNaming::KnownProject> known;
    for (const auto &p : knownProjects)
        known.append({p.first, p.second});
    return AgentSessionNaming::project(path, project.isEmpty() ? QStringLiteral("Other folder") : project, known);
}

} // namespace quendle::AgentRowModel

namespace quendle::AgentHistoryViewModel {

Empty emptyState(bool loaded, const QString &query, AgentHistory::Filter filter)
{
    if (!loaded)
        return {QStringLiteral("clock.arrow.circlepath"), QStringLiteral("Reading your sessions\u2026"),
                QStringLiteral("From Claude Code and Codex transcripts on this %1.").arg(PlatformWords::computer)};
    if (query.trimmed().isEmpty() && filter == AgentHistory::Filter::all)
        return {QStringLiteral("clock.arrow.circlepath"), QStringLiteral("No sessions in the last 30 days"),
                QStringLiteral("Claude Code and Codex sessions show up here once they ran \u2014 click one to continue it.")};
    return {QStringLiteral("magnifyingglass"), QStringLiteral("No sessions match"),
            QStringLiteral("Try a project, a branch or words from the first prompt.")};
}

QString filterID(AgentHistory::Filter filter)
{
    switch (filter) {
    case AgentHistory::Filter::all: return QStringLiteral("ai.history.filter.all");
    case AgentHistory::Filter::claude: return QStringLiteral("ai.history.filter.claude");
    case AgentHistory::Filter::codex: return QStringLiteral("ai.history.filter.codex");
    }
    return {};
}

QList<int> groupFirstRows(const QList<AgentHistory::Group> &groups)
{
    QList<int> rows;
    int sum = 0;
    for (const AgentHistory::Group &g : groups) {
        rows.append(3 + sum);
        sum += int(g.entries.size());
    }
    return rows;
}

int pillRow(const QList<AgentHistory::Group> &groups)
{
    int sum = 0;
    for (const AgentHistory::Group &g : groups)
        sum += int(g.entries.size());
    return 3 + sum;
}

Line line(const AgentHistoryEntry &entry, bool resumed, bool folderPresent, const QString &terminalTitle,
          const QDateTime &now, const QTimeZone &zone)
{
    if (resumed)
        return {{}, QStringLiteral("Resumed in ") + terminalTitle + QStringLiteral(" \u00B7 just now")};
    if (!folderPresent)
        return {{}, QStringLiteral("Folder was moved or deleted \u00B7 ") + AgentHistory::lastSeen(entry.end, now, zone)};
    const QString title = entry.title.isEmpty() ? QStringLiteral("Untitled session") : entry.title;
    return {entry.stoppedByRestart ? QStringLiteral("Stopped by restart \u00B7 ") : QString(), title};
}

Trailing trailing(bool resumed, bool folderPresent, bool hovered)
{
    if (resumed)
        return Trailing::resumed;
    if (!folderPresent || hovered)
        return Trailing::resumeButton;
    return Trailing::duration;
}

} // namespace quendle::AgentHistoryViewModel
