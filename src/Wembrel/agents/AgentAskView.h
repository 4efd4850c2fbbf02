#pragma once

#include "Wembrel/agents/AgentAskCard.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace quendle {

class DSPressButton;

// The approval card on the notch's "ai.ask" page: shows the request the centre
// holds and hands the user's answer back to it.
class AgentAskView : public QWidget {
    Q_OBJECT
public:
    // Live: follows the centre and answers through it.
    explicit AgentAskView(AgentAskCenter &center, QWidget *parent = nullptr);
    // Fixed state (snapshots, tests): answers go to `onAnswer`.
    explicit AgentAskView(AgentAskCard::Input input, QWidget *parent = nullptr);

    void setBudget(double budget);
    const AgentAskCard::Card &card() const { return m_card; }
    const AgentAskCard::AnswerState &answerState() const { return m_state; }
    AgentAskCard::Input input() const;

    // What pressing a control does; `now` is the uptime used by the lockout.
    void press(AgentAskCard::Control control);
    void pick(int option);
    void setTyped(const QString &text);
    void setNote(const QString &text);
    void step(int by);

    std::function<void(const QString &, const AgentAskReply &)> onAnswer;
    // Brings the session's terminal (or the agent's app) forward.
    std::function<void(const AgentAskRequest &)> onOpenTerminal;
    // Tells the panel the card's height changed.
    std::function<void(double)> onHeightChanged;

private:
    void rebuild();
    void answer(const AgentAskReply &reply);
    bool guardAllows() const;
    void setShown(const std::optional<QString> &id);
    void setPage(int page);
    QWidget *buildHeader();
    QWidget *buildBox();
    QWidget *buildBody();
    QWidget *buildRow(const QList<AgentAskCard::Button> &buttons, bool decision);

    QPointer<AgentAskCenter> m_center;
    AgentAskCard::Input m_input;
    AgentAskLockout m_localLockout;
    AgentAskCard::AnswerState m_state;
    AgentAskCard::Card m_card;
    std::optional<QString> m_lastShown;
    bool m_firstShow = true;
    double m_lastTotal = -1;
    QVBoxLayout *m_layout = nullptr;
    QPointer<DSPressButton> m_submit;
};

} // namespace quendle
