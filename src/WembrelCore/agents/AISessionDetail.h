#pragma once

#include "WembrelCore/agents/AgentSteps.h"
#include "WembrelCore/agents/AgentTimeline.h"
#include "WembrelCore/agents/SessionRowModel.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// What the session detail page shows of one session: its recent lines (step
// feed merged with the timeline's state changes), header texts, actions, title
// and height. Pure; the page and the detail host both ask it.
namespace quendle::AISessionDetail {

struct Row {
    enum class Tone { plain, waiting, done, failed, quiet };

    QDateTime at;
    QString symbol;
    Tone tone = Tone::plain;
    QString title;
    int index = 0;

    friend bool operator==(const Row &, const Row &) = default;
};

inline constexpr int maxRows = 6;
// A 1-point rule and a 36-point line.
inline constexpr int rowSlotHeight = 37;
// Header 20 + 12 + action row 28 + 12 + card heading 26.
inline constexpr int frameBase = 98;
// The page's chrome around its frame.
inline constexpr int chrome = 24;

QString symbol(AgentStepKind kind);
// At most six lines, newest first, numbered 0 to 5.
QList<Row> rows(const AgentTimeline::Session &session, const std::optional<SessionSteps> &feed);

// Row slots the page reserves: 1 to 6.
int rowSlots(qsizetype rowCount);
int frameHeight(qsizetype rowCount);
int height(qsizetype rowCount);
// The preferred height the host asks for; one slot without a session.
int height(const std::optional<AgentTimeline::Session> &session, const std::optional<SessionSteps> &feed);
// "<agent> · <project>", or "Agent session" without a session.
QString title(const std::optional<AgentTimeline::Session> &session,
              const QList<std::pair<QString, QString>> &knownProjects);

inline const QString missingText = QStringLiteral("This session is no longer listed.");
inline const QString emptyRowsText = QStringLiteral("Its steps show here while it works.");

// The header line: facts on the left (cut at the tail), the state on the right.
struct Header {
    enum class Tone { secondary, warn, ok };
    QString facts;
    QString status;
    Tone tone = Tone::secondary;
    friend bool operator==(const Header &, const Header &) = default;
};
Header header(const AgentTimeline::Session &session, const std::optional<SessionSteps> &feed,
              const AgentRowModel::Clock &clock);

// One button of the action row, in order.
struct Action {
    enum class Kind { answer, openTerminal, copyResume, showTranscript };
    Kind kind = Kind::openTerminal;
    QString title;
    std::optional<QString> symbol;
    bool primary = false;
    QString tooltip;
    // The keyboard focus item; none for "Answer".
    std::optional<QString> focusID;
    int focusColumn = 0;
    friend bool operator==(const Action &, const Action &) = default;
};
// `pendingTitle`: the title of an approval request of this session that waits.
QList<Action> actions(const AgentTimeline::Session &session, const std::optional<QString> &pendingTitle);
bool canResume(const AgentTimeline::Session &session);

} // namespace quendle::AISessionDetail
