#include "Wembrel/ai/RestartCard.h"

#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSIconButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/GroupCard.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QDir>

namespace quendle {

AgentRestartCard::AgentRestartCard(const QList<AgentTimeline::Session> &sessions, const AgentRestartState &state,
                                   const AgentSessionActions &actions, PanelFocusState *focus, QWidget *parent)
    : QWidget(parent), m_sessions(sessions), m_state(state), m_actions(actions)
{
    setFixedHeight(AgentRowModel::restartCardHeight(int(sessions.size())));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    if (sessions.isEmpty())
        return;
    auto *card = new GroupCard;
    outer->addWidget(card);
    QVBoxLayout *rows = card->rows();
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, 0, 0);

    auto *header = new QWidget;
    header->setFixedHeight(AgentRowModel::restartHeaderHeight);
    DS::setHeader(header);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 12, 12, 4);
    headerRow->setSpacing(8);
    auto *symbol = new DSSymbol(QStringLiteral("arrow.clockwise"));
    symbol->setDSFont(DS::Font::symbolSmall);
    symbol->setColor(DS::Color::warn);
    headerRow->addWidget(symbol, 0, Qt::AlignVCenter);
    m_header = AgentRowModel::restartHeader(state.restart, state.clock);
    auto *title = new DSLabel(m_header);
    title->setDSFont(DS::tracked(DS::Font::eyebrow, 0.4));
    title->setColor(DS::Color::warn);
    title->setElide(Qt::ElideRight);
    headerRow->addWidget(title, 0, Qt::AlignVCenter);
    headerRow->addStretch(1);
    headerRow->addSpacing(8);
    auto *all = new DSButton(QStringLiteral("Resume all"), std::nullopt,
                             DSPressStyle::of(DSPressStyle::Kind::secondary, 24, false),
                             [f = actions.resumeAll] { if (f) f(); });
    all->setToolTip(QStringLiteral("Open one terminal window per session and resume it"));
    headerRow->addWidget(all, 0, Qt::AlignVCenter);
    headerRow->addWidget(new DSIconButton(QStringLiteral("xmark"), QStringLiteral("Hide until the next restart"), false,
                                          22, [f = actions.dismissRestartCard] { if (f) f(); }),
                         0, Qt::AlignVCenter);
    rows->addWidget(header);
    if (focus) {
        PanelFocusable::Actions a;
        a.activate = [f = actions.resumeAll] { if (f) f(); };
        new PanelFocusable(all, QStringLiteral("ai.restart.all"), HomeCanvas::Slot{0, 2, 1, 1}, 12,
                           QStringLiteral("Resume all"), a, *focus);
    }

    for (qsizetype i = 0; i < sessions.size(); ++i) {
        const AgentTimeline::Session &s = sessions.at(i);
        if (i > 0) {
            auto *rule = new QWidget;
            rule->setFixedHeight(1);
            rule->setAutoFillBackground(true);
            QPalette pal = rule->palette();
            pal.setColor(QPalette::Window, DS::Color::separator);
            rule->setPalette(pal);
            rows->addWidget(rule);
        }
        const bool resumed = state.resumed.contains(s.id);
        const std::optional<SessionSteps> steps =
            state.steps.contains(s.id) ? std::optional<SessionSteps>(state.steps.value(s.id)) : std::nullopt;
        const QString line =
            AgentRowModel::restartLine(s, state.restart, resumed, steps, state.terminalTitle, state.clock);
        const QString project = AgentRowModel::projectName(s.path, s.project, state.knownProjects);
        QWidget *tail = nullptr;
        if (resumed) {
            auto *done = new DSLabel(QStringLiteral("Resumed"));
            done->setDSFont(DS::Font::captionStrong);
            done->setColor(DS::Color::ok);
            tail = done;
        } else {
            tail = makeAgentResumeButton(s.agent, s.id, s.path, i == 0, state.copied, actions);
        }
        auto *row = new AgentHistoryRowShell(s.agent, project, s.branch, line, {tail});
        row->setObjectName(QStringLiteral("ai.restart.") + s.id);
        row->setProperty("sessionIndex", int(i));
        row->setAccessibleName(AgentRowModel::focusLabel(s.agent, project, line));
        row->installEventFilter(this);
        rows->addWidget(row);
        m_rows.append(row);
        m_lines.append(line);
        m_trailing.append(tail);
        if (focus) {
            PanelFocusable::Actions a;
            a.activate = [f = actions.openSession, id = s.id] { if (f) f(id); };
            a.primary = [f = actions.resume, agent = s.agent, id = s.id, path = s.path] { if (f) f(agent, id, path); };
            new PanelFocusable(row, QStringLiteral("ai.restart.") + s.id, HomeCanvas::Slot{0, int(i) + 3, 1, 1}, 12,
                               row->accessibleName(), a, *focus);
        }
    }
}

bool AgentRestartCard::eventFilter(QObject *watched, QEvent *event)
{
    auto *row = qobject_cast<AgentHistoryRowShell *>(watched);
    if (!row)
        return QWidget::eventFilter(watched, event);
    const int i = row->property("sessionIndex").toInt();
    if (i < 0 || i >= m_sessions.size())
        return false;
    const AgentTimeline::Session &s = m_sessions.at(i);
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && row->rect().contains(mouse->position().toPoint())) {
            if (m_actions.openSession)
                m_actions.openSession(s.id);
            return true;
        }
    } else if (event->type() == QEvent::ContextMenu) {
        QMenu *menu = makeAgentHistoryMenu(s.agent, s.id, s.path, false, m_actions, this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    return false;
}

void registerAIRestartCardSnapshots()
{
    const QDateTime boot = QDateTime(QDate(2026, 3, 2), QTime(9, 41), QTimeZone::utc());
    auto make = [boot] {
        auto session = [boot](const QString &id, const QString &agent, const QString &project,
                              std::optional<QString> branch, std::optional<QString> path, int minutes,
                              AgentTimeline::State state) {
            AgentTimeline::Session s;
            s.id = id;
            s.agent = agent;
            s.project = project;
            s.branch = std::move(branch);
            s.path = std::move(path);
            s.steps = {{AgentTimeline::State::working, boot.addSecs(-minutes * 60 - 3600)},
                       {state, boot.addSecs(-minutes * 60)}};
            return s;
        };
        AgentRestartState state;
        state.restart = AgentRestartInfo{boot, {}};
        state.clock = {QTimeZone::utc(), true};
        state.resumed = {QStringLiteral("s3")};
        SessionSteps steps;
        steps.steps.append(AgentStep{AgentStepKind::edit, QStringLiteral("Router.swift"), boot, {}, {}});
        state.steps.insert(QStringLiteral("s1"), steps);
        const QList<AgentTimeline::Session> sessions = {
            session("s1", "Claude Code", "api-gateway", QStringLiteral("feature/rate-limits"), QDir::homePath(), 12,
                    AgentTimeline::State::working),
            session("s2", "Codex", "notch-ui", std::nullopt, QStringLiteral("/gone/folder"), 30,
                    AgentTimeline::State::needsYou),
            session("s3", "Claude Code", "docs", QStringLiteral("main"), QDir::homePath(), 45,
                    AgentTimeline::State::working),
        };
        auto *w = new QWidget;
        auto *v = new QVBoxLayout(w);
        v->setContentsMargins(10, 10, 10, 10);
        v->addWidget(new AgentRestartCard(sessions, state, {}));
        v->addStretch(1);
        return w;
    };
    SnapshotCatalogue::add({QStringLiteral("ai/restart-card"), QSize(560, 204), make, {}});
}

} // namespace quendle
