#pragma once

#include "WembrelCore/agents/AISessionDetail.h"
#include "WembrelCore/agents/AgentSteps.h"
#include "WembrelCore/agents/AgentTimeline.h"
#include "WembrelCore/agents/SessionRowModel.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace quendle {

class AgentAskCenter;
class DSButton;
class DSLabel;
class PanelFocusState;

// An approval request of the shown session that waits for the user.
struct AISessionDetailPending {
    QString id;
    QString title;
    friend bool operator==(const AISessionDetailPending &, const AISessionDetailPending &) = default;
};

// The first waiting request of the approval centre whose session is `sessionID`.
std::optional<AISessionDetailPending> sessionDetailPending(const AgentAskCenter &center, const QString &sessionID);

// What the detail page reads of the module, rebuilt on every publish.
struct AISessionDetailModel {
    // The selected session (timeline, else rebuilt from the history); none: it is no longer listed.
    std::optional<AgentTimeline::Session> session;
    // The module's step feed for that session, when it has one.
    std::optional<SessionSteps> steps;
    std::optional<AISessionDetailPending> pending;
    // The module's flash message.
    std::optional<QString> lastMessage;
    // False while the module has no indexer: "Show transcript" does nothing.
    bool transcriptAvailable = true;
    AgentRowModel::Clock clock;

    // From the module's published values: the looked-up session, its entry in the
    // step feeds, the approval centre's waiting requests, the flash message and
    // whether an indexer runs; clock times in the system's zone and hour cycle.
    static AISessionDetailModel make(const std::optional<AgentTimeline::Session> &session,
                                     const QHash<QString, SessionSteps> &steps, const AgentAskCenter *center,
                                     const std::optional<QString> &lastMessage, bool hasIndexer);
};

// The page of one coding-agent session: facts and state, actions, the recent steps.
// It registers itself as a step viewer while shown and reports its height.
class AISessionDetailView : public QWidget {
    Q_OBJECT
public:
    explicit AISessionDetailView(PanelFocusState *focus = nullptr, QWidget *parent = nullptr);
    ~AISessionDetailView() override;

    // "ai.detail." plus a UUID, fixed for the view's life.
    QString token() const { return m_token; }
    void setModel(const AISessionDetailModel &model);
    const AISessionDetailModel &model() const { return m_model; }
    const QList<AISessionDetail::Row> &rows() const { return m_rows; }
    // The height the page asks of its host (its frame plus the page chrome).
    int reportedHeight() const { return AISessionDetail::height(m_rows.size()); }

    // Parts of the current build, for checks.
    DSLabel *factsLabel() const { return m_facts; }
    DSLabel *statusLabel() const { return m_status; }
    DSLabel *messageLabel() const { return m_message; }
    DSLabel *placeholderLabel() const { return m_placeholder; }
    QList<DSButton *> buttons() const { return m_buttons; }
    QList<QWidget *> rowLines() const { return m_rowLines; }
    QWidget *actionRow() const { return m_actionRow; }

signals:
    // Shown (on) and gone (off): the module's step viewer registration.
    void stepViewerChanged(const QString &token, bool on);
    // On first show and whenever the reported height changes.
    void heightChanged(int height);
    void answerRequested(const QString &requestID);
    // `lookUpAgain`: from the keyboard, the host uses the timeline's current copy when it has one.
    void openTerminalRequested(const quendle::AgentTimeline::Session &session, bool lookUpAgain);
    void copyResumeRequested(const QString &agent, const QString &id, const std::optional<QString> &folder);
    void transcriptRequested(const QString &id);
    // The action row's menu (the session row menu of the panel).
    void contextMenuRequested(const quendle::AgentTimeline::Session &session, const QPoint &globalPos);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void rebuild();
    QWidget *buildHeader(const AgentTimeline::Session &session);
    QWidget *buildActions(const AgentTimeline::Session &session);
    QWidget *buildRecent();
    void runAction(AISessionDetail::Action::Kind kind, bool fromKeyboard);
    void reportHeight();

    PanelFocusState *m_focus;
    QString m_token;
    AISessionDetailModel m_model;
    QList<AISessionDetail::Row> m_rows;
    bool m_viewing = false;
    std::optional<int> m_reported;

    QVBoxLayout *m_root = nullptr;
    QPointer<QWidget> m_content;
    DSLabel *m_facts = nullptr;
    DSLabel *m_status = nullptr;
    DSLabel *m_message = nullptr;
    DSLabel *m_placeholder = nullptr;
    QWidget *m_actionRow = nullptr;
    QList<DSButton *> m_buttons;
    QList<QWidget *> m_rowLines;
};

void registerAISessionDetailSnapshots();

} // namespace quendle
