#pragma once

#include "WembrelCore/agents/SessionRowModel.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QMenu;

namespace quendle {

class DSButton;
class DSLabel;

// The module's session actions the rows call; the module wires them.
struct AgentSessionActions {
    using Resume = std::function<void(const QString &agent, const QString &id, const std::optional<QString> &folder)>;
    Resume resume;
    Resume copyResumeCommand;
    std::function<void(const QString &id)> showTranscript;
    std::function<void(const QString &id)> hideFromHistory;
    std::function<void(const QString &id)> openSession;
    std::function<void(const QString &folder)> openFolder;
    std::function<void()> resumeAll;
    std::function<void()> dismissRestartCard;
};

// One 48-point session row: agent mark, project and branch, one line, trailing views.
class AgentHistoryRowShell : public QWidget {
    Q_OBJECT
public:
    AgentHistoryRowShell(const QString &agent, const QString &project, const std::optional<QString> &branch,
                         const QString &line, const QList<QWidget *> &trailing, const QString &linePrefix = {},
                         QWidget *parent = nullptr);

    QString markSymbol() const { return m_symbol; }
    DSLabel *projectLabel() const { return m_project; }
    DSLabel *branchLabel() const { return m_branch; }
    DSLabel *lineLabel() const { return m_line; }
    DSLabel *prefixLabel() const { return m_prefix; }

private:
    QString m_symbol;
    DSLabel *m_project = nullptr;
    DSLabel *m_branch = nullptr;
    DSLabel *m_line = nullptr;
    DSLabel *m_prefix = nullptr;
};

// Resume in a terminal, or copy the command when the folder is gone. The folder is
// looked at when the button is made.
DSButton *makeAgentResumeButton(const QString &agent, const QString &id, const std::optional<QString> &folder,
                                bool primary, const std::optional<QString> &copied,
                                const AgentSessionActions &actions);

// The row menu; disabled items stay listed.
QMenu *makeAgentHistoryMenu(const QString &agent, const QString &id, const std::optional<QString> &folder,
                            bool canHide, const AgentSessionActions &actions, QWidget *parent = nullptr);

} // namespace quendle
