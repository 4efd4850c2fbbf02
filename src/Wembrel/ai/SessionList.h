#pragma once

#include "Wembrel/ai/SessionRow.h"
#include "WembrelCore/agents/AIMetrics.h"
#include "WembrelCore/agents/AgentSessionGroups.h"
#include "WembrelCore/agents/AgentSteps.h"
#include "WembrelCore/agents/AgentTimeline.h"
#include "WembrelCore/agents/SessionRowModel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QMenu;

namespace quendle {

class DSButton;
class DSLabel;
class DSTruncatingText;
class NotchModel;
class PanelFocusState;
class AdaptivePillRow;

// An approval request waiting on a session, as its row shows it.
struct AgentPendingAsk {
    QString id;
    QString title; // the request's content title
    bool question = false;
    friend bool operator==(const AgentPendingAsk &, const AgentPendingAsk &) = default;
};

// What the live session rows and their menu call besides the history actions.
struct AgentLiveRowActions {
    std::function<void(const QString &id)> showDetails;
    std::function<void(const std::optional<QString> &app, const std::optional<QString> &tty, const QString &id)>
        focusTerminal;
    std::function<void(const QString &askID)> showAsk;
    std::function<void()> clearFinished;
};

// Texts, flags and focus rows of the live session rows and lists (pure; tested without a display).
namespace AgentSessionRowModel {

inline const QString emptyTitle = QStringLiteral("No agent sessions today");
inline const QString emptyMessage = QStringLiteral("Claude Code and Codex sessions show up here as they work.");
inline const QString quietLine = QStringLiteral("Nothing is running right now.");

// The project name shown as the row's title.
QString displayName(const AgentTimeline::Session &session, const QList<std::pair<QString, QString>> &knownProjects);
QString statusText(const AgentTimeline::Session &session, const std::optional<SessionSteps> &steps,
                   const QDateTime &now, const AgentRowModel::Clock &clock);
std::optional<QString> metaText(const AgentTimeline::Session &session, const std::optional<SessionSteps> &steps,
                                const AgentRowModel::Clock &clock);

struct Trailing {
    enum class Action { answer, focusTerminal };
    QString title;
    std::optional<QString> symbol;
    bool primary = false;
    QString tooltip;
    Action action = Action::focusTerminal;
    friend bool operator==(const Trailing &, const Trailing &) = default;
};
Trailing trailing(const AgentTimeline::Session &session, const std::optional<AgentPendingAsk> &ask);

struct MenuItem {
    enum class Action { openTerminal, showDetails, copyResume, showTranscript, clearFinished };
    Action action = Action::openTerminal;
    QString title;
    bool dividerBefore = false;
    QString help;
    friend bool operator==(const MenuItem &, const MenuItem &) = default;
};
QList<MenuItem> menu(const AgentTimeline::Session &session);

// One group of the sessions list as drawn.
struct Group {
    QString heading;
    std::optional<int> count; // the working group only
    QList<AgentTimeline::Session> sessions;
    int firstRow = 0; // focus row of its first session
    friend bool operator==(const Group &, const Group &) = default;
};

struct ListPlan {
    bool empty = false; // no session at all: the empty state
    bool quiet = false; // sessions exist but no row is shown: the quiet line
    QList<Group> groups;
    int pillRow = 0;
    friend bool operator==(const ListPlan &, const ListPlan &) = default;
};
ListPlan listPlan(const AgentSessionGroups &groups, const AIMetrics::SessionsLayout &layout, int firstRow);

} // namespace AgentSessionRowModel

// What a session row reads besides its session.
struct AgentSessionRowInputs {
    std::optional<SessionSteps> steps;
    std::optional<AgentPendingAsk> ask;
    QList<std::pair<QString, QString>> knownProjects; // path, name
    AgentRowModel::Clock clock;
    std::function<QDateTime()> now; // none: NotchClock
};

// A group heading: the text in eyebrow letters and an optional count at the right.
class AIEyebrow : public QWidget {
    Q_OBJECT
public:
    AIEyebrow(const QString &text, std::optional<int> count, QWidget *parent = nullptr);
    DSLabel *textLabel() const { return m_text; }
    DSLabel *countLabel() const { return m_count; }

private:
    DSLabel *m_text = nullptr;
    DSLabel *m_count = nullptr;
};

// One live session: brand mark, project and branch, status line, meta text and
// the trailing button; a click opens the approval or the detail page.
class AgentSessionRow : public QWidget {
    Q_OBJECT
public:
    AgentSessionRow(const AgentTimeline::Session &session, int row, const AgentSessionRowInputs &inputs,
                    const AgentSessionActions &sessionActions, const AgentLiveRowActions &actions,
                    PanelFocusState *focus = nullptr, QWidget *parent = nullptr);

    const AgentTimeline::Session &session() const { return m_session; }
    QString displayName() const { return m_name; }
    QString statusText() const;
    DSTruncatingText *titleView() const { return m_title; }
    DSLabel *statusLabel() const { return m_status; }
    DSLabel *metaLabel() const { return m_meta; }
    DSButton *trailingButton() const { return m_button; }
    QString focusLabel() const;
    // The row's context menu.
    QMenu *makeMenu(QWidget *parent);
    // Single click: the pending approval, else the detail page.
    void open();
    void openTerminal();
    void showDetails();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void refreshStatus();
    QDateTime now() const;

    AgentTimeline::Session m_session;
    AgentSessionRowInputs m_inputs;
    AgentSessionActions m_sessionActions;
    AgentLiveRowActions m_actions;
    QString m_name;
    DSTruncatingText *m_title = nullptr;
    DSLabel *m_status = nullptr;
    DSLabel *m_meta = nullptr;
    DSButton *m_button = nullptr;
    QTimer m_minute;
};

// What both lists hand to their rows.
struct AgentSessionListInputs {
    QHash<QString, SessionSteps> steps;
    QHash<QString, AgentPendingAsk> asks; // by session id
    QList<std::pair<QString, QString>> knownProjects;
    AgentRowModel::Clock clock;
    std::function<QDateTime()> now;
    AgentSessionActions sessionActions;
    AgentLiveRowActions actions;
    NotchModel *model = nullptr; // focus and the pill's expansion; none in snapshots
    PanelFocusState *focus = nullptr;
};

// The Sessions chip's list: grouped rows in a card, or the empty state; the pill under it.
class AgentSessionsList : public QWidget {
    Q_OBJECT
public:
    AgentSessionsList(const AgentSessionGroups &groups, const AIMetrics::SessionsLayout &layout, int firstRow,
                      const AgentSessionListInputs &inputs, QWidget *parent = nullptr);

    const AgentSessionRowModel::ListPlan &plan() const { return m_plan; }
    QList<AgentSessionRow *> rows() const { return m_rows; }
    QList<AIEyebrow *> headings() const { return m_headings; }
    QWidget *card() const { return m_card; }
    AdaptivePillRow *pillRow() const { return m_pill; }

private:
    AgentSessionRowModel::ListPlan m_plan;
    QList<AgentSessionRow *> m_rows;
    QList<AIEyebrow *> m_headings;
    QWidget *m_card = nullptr;
    AdaptivePillRow *m_pill = nullptr;
};

// The Needs-you chip's flat list of waiting sessions.
class AgentNeedsYouList : public QWidget {
    Q_OBJECT
public:
    AgentNeedsYouList(const QList<AgentTimeline::Session> &sessions, const RuntimeMetrics::FlatLayout &layout,
                      const AgentSessionListInputs &inputs, QWidget *parent = nullptr);
    QList<AgentSessionRow *> rows() const { return m_rows; }

private:
    QList<AgentSessionRow *> m_rows;
};

// A session's context menu: Open Terminal, Show Details, Copy Resume Command,
// Show Transcript and, for a finished session, Clear finished sessions.
QMenu *agentSessionMenu(const AgentTimeline::Session &session, const AgentSessionActions &sessionActions,
                        const AgentLiveRowActions &actions, QWidget *parent);

AgentSessionRowInputs agentRowInputs(const AgentSessionListInputs &inputs, const QString &sessionID);

// Two waiting, three working and one finished session around `now` (snapshots, tests).
QList<AgentTimeline::Session> agentSessionSamples(const QDateTime &now);

void registerAISessionListSnapshots();

} // namespace quendle
