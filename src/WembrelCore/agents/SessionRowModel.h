#pragma once

#include "WembrelCore/agents/AgentHistory.h"
#include "WembrelCore/agents/AgentSteps.h"
#include "WembrelCore/agents/AgentTimeline.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace quendle {

// The restart card the module publishes: when the machine came back and the
// last transcript write per session.
struct AgentRestartInfo {
    QDateTime boot;
    QHash<QString, QDateTime> last;
    friend bool operator==(const AgentRestartInfo &, const AgentRestartInfo &) = default;
};

// Texts and flags of session rows, their resume button and menu, and the
// restart card (pure; tested without a display).
namespace AgentRowModel {

// Present only when set, absolute, and something exists there.
bool folderPresent(const std::optional<QString> &folder);

struct ResumeButton {
    QString title;
    QString symbol;
    bool primary = false;
    QString help;
    bool resumes = true; // else copies the command (without a folder)
    friend bool operator==(const ResumeButton &, const ResumeButton &) = default;
};
ResumeButton resumeButton(bool folderPresent, bool primary, const QString &id, const std::optional<QString> &copied);

struct MenuItem {
    enum class Action { resume, copyCommand, showTranscript, openFolder, hide };
    Action action = Action::resume;
    QString title;
    bool enabled = true;
    bool dividerBefore = false;
    QString help;
    friend bool operator==(const MenuItem &, const MenuItem &) = default;
};
QList<MenuItem> historyMenu(bool folderPresent, bool canHide);

// Clock texts use the zone and the 24-hour choice passed in.
struct Clock {
    QTimeZone zone = QTimeZone::systemTimeZone();
    bool uses24Hour = true;
};

inline constexpr int restartHeaderHeight = 38;
inline constexpr int rowHeight = 48;
// 0 without sessions, else the header, the rows and the rules between them.
int restartCardHeight(int sessions);
QString restartHeader(const std::optional<AgentRestartInfo> &restart, const Clock &clock);
QString restartLine(const AgentTimeline::Session &session, const std::optional<AgentRestartInfo> &restart,
                    bool resumed, const std::optional<SessionSteps> &steps, const QString &terminalTitle,
                    const Clock &clock);
// The focus label: agent (or "Agent"), project and line joined with ", ".
QString focusLabel(const QString &agent, const QString &project, const QString &line);
// Project name of a row: the known project holding the path, else the stored folder name, else "Other folder".
QString projectName(const std::optional<QString> &path, const QString &project,
                    const QList<std::pair<QString, QString>> &knownProjects);

} // namespace AgentRowModel

// Texts and focus rows of the history page (pure).
namespace AgentHistoryViewModel {

inline const QString searchPrompt = QStringLiteral("Search sessions, projects, prompts");
inline const QString olderPill = QStringLiteral("Older \u00B7 last 30 days");

struct Empty {
    QString symbol;
    QString title;
    QString message;
    friend bool operator==(const Empty &, const Empty &) = default;
};
Empty emptyState(bool loaded, const QString &query, AgentHistory::Filter filter);
QString filterID(AgentHistory::Filter filter);
// The first focus row of each group, then the pill's row.
QList<int> groupFirstRows(const QList<AgentHistory::Group> &groups);
int pillRow(const QList<AgentHistory::Group> &groups);

struct Line {
    QString prefix; // warn-coloured run before the text
    QString text;
    friend bool operator==(const Line &, const Line &) = default;
};
Line line(const AgentHistoryEntry &entry, bool resumed, bool folderPresent, const QString &terminalTitle,
          const QDateTime &now, const QTimeZone &zone);

enum class Trailing { resumed, resumeButton, duration };
// The resume button shows while the folder is gone or the row is hovered; "More" only while hovered.
Trailing trailing(bool resumed, bool folderPresent, bool hovered);

} // namespace AgentHistoryViewModel

} // namespace quendle
