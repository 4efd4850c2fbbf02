#pragma once

#include "Wembrel/ai/SessionRow.h"
#include "WembrelCore/agents/AIMetrics.h"
#include "WembrelCore/agents/AgentHistory.h"

#include <QSet>
#include <QWidget>

namespace quendle {

class DSSearchField;
class DSFilterChip;
class EmptyState;
class PanelFocusState;

// What the history page reads of the module.
struct AgentHistoryState {
    QString query;
    AgentHistory::Filter filter = AgentHistory::Filter::all;
    bool loaded = false;
    QSet<QString> resumed;
    std::optional<QString> copied;
    QString terminalTitle = QStringLiteral("Terminal");
    QList<std::pair<QString, QString>> knownProjects; // path, name
    QDateTime now;
    QTimeZone zone = QTimeZone::systemTimeZone();
};

// What the page asks of the module besides the session actions.
struct AgentHistoryCallbacks {
    std::function<void(const QString &query)> setQuery;
    std::function<void(AgentHistory::Filter filter)> setFilter;
    std::function<void()> showOlder;
    // Shown and hidden: the module reloads or cancels its history load.
    std::function<void(bool visible)> visibilityChanged;
};

// One finished session: hover swaps the duration for Resume and More.
class AgentHistoryRow : public QWidget {
    Q_OBJECT
public:
    AgentHistoryRow(const AgentHistoryEntry &entry, const QString &project, int row, const AgentHistoryState &state,
                    const AgentSessionActions &actions, PanelFocusState *focus = nullptr, QWidget *parent = nullptr);

    bool isHovered() const { return m_hovered; }
    void setHovered(bool hovered);
    AgentHistoryRowShell *shell() const { return m_shell; }
    QList<QWidget *> trailing() const { return m_trailing; }
    QString entryID() const { return m_entry.id; }

protected:
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void contextMenuEvent(QContextMenuEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    void build();

    AgentHistoryEntry m_entry;
    QString m_project;
    AgentHistoryState m_state;
    AgentSessionActions m_actions;
    bool m_hovered = false;
    AgentHistoryRowShell *m_shell = nullptr;
    QList<QWidget *> m_trailing;
};

// The History chip's page: search, agent chips, grouped rows or an empty state, older pill.
class AgentHistoryList : public QWidget {
    Q_OBJECT
public:
    AgentHistoryList(const QList<AgentHistory::Group> &groups, const AIMetrics::HistoryLayout &layout,
                     const AgentHistoryState &state, const AgentSessionActions &actions,
                     const AgentHistoryCallbacks &callbacks, PanelFocusState *focus = nullptr,
                     QWidget *parent = nullptr);

    DSSearchField *searchField() const { return m_search; }
    QList<DSFilterChip *> chips() const { return m_chips; }
    QList<AgentHistoryRow *> rows() const { return m_rows; }
    EmptyState *emptyState() const { return m_empty; }
    QWidget *pill() const { return m_pill; }

protected:
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    AgentHistoryCallbacks m_callbacks;
    DSSearchField *m_search = nullptr;
    QList<DSFilterChip *> m_chips;
    QList<AgentHistoryRow *> m_rows;
    EmptyState *m_empty = nullptr;
    QWidget *m_pill = nullptr;
};

void registerAIHistorySnapshots();

} // namespace quendle
