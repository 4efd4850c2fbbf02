#include "Wembrel/ai/HistoryView.h"

#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSMenuStyle.h"
#include "DesignSystem/controls/EmptyState.h"
#include "DesignSystem/controls/GroupCard.h"
#include "DesignSystem/forms/ClipKindViews.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quendle {

AgentHistoryRow::AgentHistoryRow(const AgentHistoryEntry &entry, const QString &project, int row,
                                 const AgentHistoryState &state, const AgentSessionActions &actions,
                                 PanelFocusState *focus, QWidget *parent)
    : QWidget(parent), m_entry(entry), m_project(project), m_state(state), m_actions(actions)
{
    setObjectName(QStringLiteral("ai.history.") + entry.id);
    setFixedHeight(AgentRowModel::rowHeight);
    setAttribute(Qt::WA_Hover);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    build();
    if (focus) {
        PanelFocusable::Actions a;
        a.activate = [f = actions.openSession, id = entry.id] { if (f) f(id); };
        a.primary = [f = actions.resume, agent = entry.agent, id = entry.id, path = entry.path] {
            if (f)
                f(agent, id, path);
        };
        new PanelFocusable(this, objectName(), HomeCanvas::Slot{0, row, 1, 1}, 12,
                           AgentRowModel::focusLabel(entry.agent, project, entry.title), a, *focus);
    }
}

void AgentHistoryRow::build()
{
    if (m_shell) {
        m_shell->hide();
        m_shell->deleteLater();
    }
    m_trailing.clear();
    const bool present = AgentRowModel::folderPresent(m_entry.path);
    const bool resumed = m_state.resumed.contains(m_entry.id);
    const auto line = AgentHistoryViewModel::line(m_entry, resumed, present, m_state.terminalTitle, m_state.now,
                                                  m_state.zone);
    switch (AgentHistoryViewModel::trailing(resumed, present, m_hovered)) {
    case AgentHistoryViewModel::Trailing::resumed: {
        auto *done = new DSLabel(QStringLiteral("Resumed"));
        done->setDSFont(DS::Font::captionStrong);
        done->setColor(DS::Color::ok);
        m_trailing.append(done);
        break;
    }
    case AgentHistoryViewModel::Trailing::resumeButton:
        m_trailing.append(
            makeAgentResumeButton(m_entry.agent, m_entry.id, m_entry.path, true, m_state.copied, m_actions));
        if (m_hovered) {
            auto *more = new DSButton(QString(), QStringLiteral("ellipsis"),
                                      DSPressStyle::of(DSPressStyle::Kind::secondary, 24, false), {});
            more->setObjectName(QStringLiteral("more"));
            more->setToolTip(QStringLiteral("More"));
            more->setFixedSize(24, 24);
            QMenu *menu = makeAgentHistoryMenu(m_entry.agent, m_entry.id, m_entry.path, true, m_actions, more);
            QObject::connect(more, &QAbstractButton::clicked, menu,
                             [more, menu] { menu->popup(more->mapToGlobal(QPoint(0, more->height()))); });
            m_trailing.append(more);
        }
        break;
    case AgentHistoryViewModel::Trailing::duration: {
        auto *duration = new DSLabel(AgentHistory::trailing(m_entry, m_state.zone));
        duration->setDSFont(DS::Font::footnote);
        duration->setTabularDigits(true);
        duration->setColor(DS::Color::secondary);
        m_trailing.append(duration);
        break;
    }
    }
    m_shell = new AgentHistoryRowShell(m_entry.agent, m_project, m_entry.branch, line.text, m_trailing, line.prefix);
    m_shell->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    layout()->addWidget(m_shell);
}

void AgentHistoryRow::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    build();
    update();
}

void AgentHistoryRow::enterEvent(QEnterEvent *)
{
    setHovered(true);
}

void AgentHistoryRow::leaveEvent(QEvent *)
{
    setHovered(false);
}

void AgentHistoryRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_actions.openSession)
        m_actions.openSession(m_entry.id);
}

void AgentHistoryRow::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = makeAgentHistoryMenu(m_entry.agent, m_entry.id, m_entry.path, true, m_actions, this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void AgentHistoryRow::paintEvent(QPaintEvent *)
{
    if (!m_hovered)
        return;
    QPainter p(this);
    p.fillRect(rect(), DS::Color::rowHover);
}

namespace {

QWidget *historyViewRule()
{
    auto *rule = new QWidget;
    rule->setFixedHeight(1);
    rule->setAutoFillBackground(true);
    QPalette pal = rule->palette();
    pal.setColor(QPalette::Window, DS::Color::separator);
    rule->setPalette(pal);
    return rule;
}

QWidget *historyViewEyebrow(const QString &title, int count)
{
    auto *box = new QWidget;
    box->setFixedHeight(26);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(12, 8, 12, 2);
    row->setSpacing(6);
    auto *label = new DSLabel(title.toUpper());
    label->setDSFont(DS::Font::eyebrow);
    label->setColor(DS::Color::secondary);
    row->addWidget(label);
    auto *number = new DSLabel(QString::number(count));
    number->setDSFont(DS::Font::eyebrow);
    number->setColor(DS::Color::tertiaryText);
    row->addWidget(number);
    row->addStretch(1);
    return box;
}

} // namespace

AgentHistoryList::AgentHistoryList(const QList<AgentHistory::Group> &groups, const AIMetrics::HistoryLayout &layout,
                                   const AgentHistoryState &state, const AgentSessionActions &actions,
                                   const AgentHistoryCallbacks &callbacks, PanelFocusState *focus, QWidget *parent)
    : QWidget(parent), m_callbacks(callbacks)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    m_search = new DSSearchField(AgentHistoryViewModel::searchPrompt, state.query, 30, false);
    connect(m_search, &DSSearchField::textChanged, this, [f = callbacks.setQuery](const QString &text) {
        if (f)
            f(text);
    });
    header->addWidget(m_search, 1);
    const QList<AgentHistory::Filter> filters = {AgentHistory::Filter::all, AgentHistory::Filter::claude,
                                                 AgentHistory::Filter::codex};
    for (int i = 0; i < filters.size(); ++i) {
        const AgentHistory::Filter f = filters.at(i);
        auto *chip = new DSFilterChip(AgentHistory::title(f), std::nullopt, std::nullopt, std::nullopt,
                                      state.filter == f, 24, false, [set = callbacks.setFilter, f] {
                                          if (set)
                                              set(f);
                                      });
        chip->setObjectName(AgentHistoryViewModel::filterID(f));
        header->addWidget(chip);
        m_chips.append(chip);
        if (focus) {
            PanelFocusable::Actions a;
            a.activate = [set = callbacks.setFilter, f] { if (set) set(f); };
            new PanelFocusable(chip, chip->objectName(), HomeCanvas::Slot{i, 2, 1, 1}, 12, AgentHistory::title(f), a,
                               *focus);
        }
    }
    auto *headerBox = new QWidget;
    headerBox->setFixedHeight(30);
    header->setContentsMargins(0, 0, 0, 0);
    headerBox->setLayout(header);
    column->addWidget(headerBox);

    if (!groups.isEmpty()) {
        auto *rows = new QWidget;
        auto *list = new QVBoxLayout(rows);
        list->setContentsMargins(0, 0, 0, 0);
        list->setSpacing(0);
        const QList<int> firstRows = AgentHistoryViewModel::groupFirstRows(groups);
        for (qsizetype g = 0; g < groups.size(); ++g) {
            const AgentHistory::Group &group = groups.at(g);
            if (g > 0)
                list->addWidget(historyViewRule());
            list->addWidget(historyViewEyebrow(group.title, int(group.entries.size())));
            for (qsizetype k = 0; k < group.entries.size(); ++k) {
                if (k > 0)
                    list->addWidget(new RowSeparator(52));
                const AgentHistoryEntry &e = group.entries.at(k);
                auto *row = new AgentHistoryRow(e, AgentRowModel::projectName(e.path, e.project, state.knownProjects),
                                                firstRows.at(g) + int(k), state, actions, focus);
                list->addWidget(row);
                m_rows.append(row);
            }
        }
        list->addStretch(1);
        auto *card = new GroupCard;
        card->setFixedHeight(int(layout.card));
        card->rows()->setContentsMargins(0, 0, 0, 0);
        if (layout.scrolls) {
            auto *scroll = new QScrollArea;
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            scroll->viewport()->setAutoFillBackground(false);
            scroll->setWidget(rows);
            scroll->setFixedHeight(int(layout.card));
            card->addRow(scroll);
        } else {
            card->addRow(rows);
        }
        column->addWidget(card);
    } else {
        const auto empty = AgentHistoryViewModel::emptyState(state.loaded, state.query, state.filter);
        auto *frame = new QWidget;
        frame->setFixedHeight(64);
        auto *v = new QVBoxLayout(frame);
        v->setContentsMargins(0, 0, 0, 0);
        m_empty = new EmptyState(empty.symbol, empty.title, empty.message, std::nullopt, std::nullopt, std::nullopt,
                                 EmptyState::Level::section);
        v->addWidget(m_empty, 0, Qt::AlignTop);
        column->addWidget(frame);
    }

    if (layout.pill) {
        auto *pill = new DSButton(AgentHistoryViewModel::olderPill, std::nullopt,
                                  DSPressStyle::of(DSPressStyle::Kind::chip, 22, false), [f = callbacks.showOlder] {
                                      if (f)
                                          f();
                                  });
        pill->setObjectName(QStringLiteral("ai.history.older"));
        m_pill = pill;
        column->addWidget(pill, 0, Qt::AlignLeft);
        if (focus) {
            PanelFocusable::Actions a;
            a.activate = [f = callbacks.showOlder] { if (f) f(); };
            new PanelFocusable(pill, pill->objectName(), HomeCanvas::Slot{0, AgentHistoryViewModel::pillRow(groups), 1, 1},
                               11, QStringLiteral("Older sessions, last 30 days"), a, *focus);
        }
    }
    column->addStretch(1);
}

void AgentHistoryList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_callbacks.visibilityChanged)
        m_callbacks.visibilityChanged(true);
}

void AgentHistoryList::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_callbacks.visibilityChanged)
        m_callbacks.visibilityChanged(false);
}

void registerAIHistorySnapshots()
{
    auto make = [](bool empty) {
        const QDateTime now = QDateTime(QDate(2026, 3, 4), QTime(16, 0), QTimeZone::utc());
        auto entry = [now](const QString &id, const QString &agent, const QString &project, std::optional<QString> branch,
                           const QString &title, int hoursAgo, int minutes, bool restart, std::optional<QString> path) {
            AgentHistoryEntry e;
            e.id = id;
            e.agent = agent;
            e.project = project;
            e.branch = std::move(branch);
            e.title = title;
            e.end = now.addSecs(-hoursAgo * 3600);
            e.start = e.end.addSecs(-minutes * 60);
            e.stoppedByRestart = restart;
            e.path = std::move(path);
            return e;
        };
        AgentHistoryState state;
        state.loaded = true;
        state.now = now;
        state.zone = QTimeZone::utc();
        state.resumed = {QStringLiteral("h3")};
        QList<AgentHistory::Group> groups;
        if (!empty) {
            groups = {{QStringLiteral("Today"),
                       {entry("h1", "Claude Code", "api-gateway", QStringLiteral("feature/rate-limits"),
                              "Add per-key rate limits to the gateway", 1, 34, false, QDir::homePath()),
                        entry("h2", "Codex", "notch-ui", std::nullopt, "", 3, 12, true, QDir::homePath())}},
                      {QStringLiteral("Yesterday"),
                       {entry("h3", "Claude Code", "docs", QStringLiteral("main"), "Rewrite the setup guide", 26, 50,
                              false, QDir::homePath()),
                        entry("h4", "Claude Code", "old-service", std::nullopt, "Fix flaky test", 30, 8, false,
                              QStringLiteral("/gone/old-service"))}}};
        }
        const AIMetrics::HistoryLayout layout{empty ? 0.0 : 26 * 2 + 48 * 4 + 3 + 1 + 2, false, true, 0};
        auto *w = new QWidget;
        auto *v = new QVBoxLayout(w);
        v->setContentsMargins(10, 10, 10, 10);
        v->addWidget(new AgentHistoryList(groups, layout, state, {}, {}));
        return w;
    };
    SnapshotCatalogue::add({QStringLiteral("ai/history"), QSize(600, 380), [make] { return make(false); }, {}});
    SnapshotCatalogue::add({QStringLiteral("ai/history-empty"), QSize(600, 160), [make] { return make(true); }, {}});
}

} // namespace quendle
