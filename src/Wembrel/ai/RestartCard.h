#pragma once

#include "Wembrel/ai/SessionRow.h"
#include "WembrelCore/agents/AgentTimeline.h"

#include <QHash>
#include <QSet>
#include <QWidget>

namespace quendle {

class PanelFocusState;

// What the restart card reads of the module besides its sessions.
struct AgentRestartState {
    std::optional<AgentRestartInfo> restart;
    QSet<QString> resumed;
    QHash<QString, SessionSteps> steps;
    std::optional<QString> copied;
    QString terminalTitle = QStringLiteral("Terminal");
    QList<std::pair<QString, QString>> knownProjects; // path, name
    AgentRowModel::Clock clock;
};

// The sessions a reboot stopped, with resume-all, per-row resume and dismiss.
class AgentRestartCard : public QWidget {
    Q_OBJECT
public:
    AgentRestartCard(const QList<AgentTimeline::Session> &sessions, const AgentRestartState &state,
                     const AgentSessionActions &actions, PanelFocusState *focus = nullptr, QWidget *parent = nullptr);

    QString headerText() const { return m_header; }
    QStringList lines() const { return m_lines; }
    QList<AgentHistoryRowShell *> rows() const { return m_rows; }
    QList<QWidget *> trailing() const { return m_trailing; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<AgentTimeline::Session> m_sessions;
    AgentRestartState m_state;
    AgentSessionActions m_actions;
    QString m_header;
    QStringList m_lines;
    QList<AgentHistoryRowShell *> m_rows;
    QList<QWidget *> m_trailing;
};

void registerAIRestartCardSnapshots();

} // namespace quendle
