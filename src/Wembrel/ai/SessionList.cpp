#include "Wembrel/ai/SessionList.h"

#include "DesignSystem/controls/BrandStatusMark.h"
#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/DSTruncatingText.h"
#include "DesignSystem/controls/EmptyState.h"
#include "DesignSystem/controls/GroupCard.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"
#include "Wembrel/navigation/HeroMatch.h"
#include "Wembrel/navigation/NavReport.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/AdaptiveSections.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "WembrelCore/agents/ResumeCommand.h"
#include "WembrelCore/agents/StepTitle.h"
#include "WembrelCore/design/Brand.h"
#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/navigation/HeroID.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/timers/ClockFormat.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quendle {

namespace {

QString sessionListMinutes(qint64 seconds)
{
    return u" \u00B7 "_s + QString::number(seconds / 60) + u" min"_s;
}

DSLabel *sessionListLabel(const QString &text, const QFont &font, const QColor &color)
{
    auto *label = new DSLabel(text);
    label->setDSFont(font);
    label->setColor(color);
    label->setElide(Qt::ElideRight);
    return label;
}

QWidget *sessionListLine()
{
    auto *line = new QWidget;
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, DS::Color::separator);
    line->setPalette(palette);
    return line;
}

QWidget *sessionListColumn(QVBoxLayout *&column)
{
    auto *box = new QWidget;
    column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return box;
}

// A session row is read as one element, with its two named actions.
class SessionListRowAccessible : public QAccessibleWidget {
public:
    explicit SessionListRowAccessible(AgentSessionRow *row) : QAccessibleWidget(row, QAccessible::Button), m_row(row) {}

    QStringList actionNames() const override { return {u"Open Terminal"_s, u"Show details"_s}; }
    void doAction(const QString &name) override
    {
        if (name == u"Open Terminal"_s)
            m_row->openTerminal();
        else if (name == u"Show details"_s)
            m_row->showDetails();
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }

private:
    AgentSessionRow *m_row;
};

QAccessibleInterface *sessionListAccessibleFactory(const QString &, QObject *object)
{
    if (auto *row = qobject_cast<AgentSessionRow *>(object))
        return new SessionListRowAccessible(row);
    return nullptr;
}

} // namespace

// --- pure step ---

namespace AgentSessionRowModel {

QString displayName(const AgentTimeline::Session &session, const QList<std::pair<QString, QString>> &knownProjects)
{
    const QString folder = session.project.isEmpty() ? u"Other folder"_s : session.project;
    QList<AgentSessionNaming::KnownProject> projects;
    projects.reserve(knownProjects.size());
    for (const auto &[path, name] : knownProjects)
        projects.append({path, name});
    return AgentSessionNaming::project(session.path, folder, projects);
}

QString statusText(const AgentTimeline::Session &session, const std::optional<SessionSteps> &steps,
                   const QDateTime &now, const AgentRowModel::Clock &clock)
{
    const QDateTime since = session.since();
    switch (session.state()) {
    case AgentTimeline::State::needsYou:
        if (!steps)
            return u"Waiting for you"_s;
        return StepTitle::waitingFor(steps->waitingOn());
    case AgentTimeline::State::finished: {
        QString text = u"Finished "_s + ClockFormat::time(since, clock.zone, clock.uses24Hour);
        if (const auto turn = session.lastTurn())
            text += u" \u00B7 "_s + QString::number(std::max<qint64>(1, qint64(*turn) / 60)) + u" min"_s;
        return text;
    }
    case AgentTimeline::State::working:
        break;
    }
    if (steps) {
        if (const auto last = steps->last(); last && last->at >= since.addSecs(-5)) {
            const qint64 seconds = last->at.secsTo(now);
            return StepTitle::live(*last) + (seconds >= 60 ? sessionListMinutes(seconds) : QString());
        }
    }
    const qint64 seconds = since.secsTo(now);
    return u"Working"_s + (seconds >= 60 ? sessionListMinutes(seconds) : QString());
}

std::optional<QString> metaText(const AgentTimeline::Session &session, const std::optional<SessionSteps> &steps,
                                const AgentRowModel::Clock &clock)
{
    switch (session.state()) {
    case AgentTimeline::State::working:
        if (steps) {
            if (const auto percent = steps->contextPercent())
                return QString::number(*percent) + u"% context"_s;
        }
        return std::nullopt;
    case AgentTimeline::State::needsYou:
        return u"since "_s + ClockFormat::time(session.since(), clock.zone, clock.uses24Hour);
    case AgentTimeline::State::finished:
        return std::nullopt;
    }
    return std::nullopt;
}

Trailing trailing(const AgentTimeline::Session &session, const std::optional<AgentPendingAsk> &ask)
{
    const bool appKnown = session.app && !session.app->isEmpty();
    if (ask)
        return {u"Answer"_s, ask->question ? u"questionmark.bubble"_s : u"hand.raised"_s, true,
                u"See what Claude is asking and answer it here"_s, Trailing::Action::answer};
    if (session.state() == AgentTimeline::State::needsYou)
        return {u"Open Terminal"_s, u"terminal"_s, true,
                appKnown ? u"Bring its terminal window to the front"_s : u"Open the terminal"_s,
                Trailing::Action::focusTerminal};
    return {u"Open"_s, std::nullopt, false, appKnown ? u"Open where it runs"_s : u"Open the terminal"_s,
            Trailing::Action::focusTerminal};
}

QList<MenuItem> menu(const AgentTimeline::Session &session)
{
    using A = MenuItem::Action;
    QList<MenuItem> items{{A::openTerminal, u"Open Terminal"_s, false, {}}, {A::showDetails, u"Show Details"_s, false, {}}};
    if (ResumeCommand::make(session.agent, session.id, session.path))
        items.append({A::copyResume, u"Copy Resume Command"_s, false, {}});
    items.append({A::showTranscript, u"Show Transcript in "_s + PlatformWords::files, false, {}});
    if (session.state() == AgentTimeline::State::finished)
        items.append({A::clearFinished, u"Clear finished sessions"_s, true,
                      u"Remove finished sessions from this list (names, states and times only)"_s});
    return items;
}

ListPlan listPlan(const AgentSessionGroups &groups, const AIMetrics::SessionsLayout &layout, int firstRow)
{
    ListPlan plan;
    if (groups.total() == 0) {
        plan.empty = true;
        return plan;
    }
    int start = 0;
    const auto add = [&](const QString &heading, const QList<AgentTimeline::Session> &sessions, int shown,
                         bool counted) {
        const int n = std::clamp(shown, 0, int(sessions.size()));
        if (n == 0)
            return;
        Group group{heading, counted ? std::optional<int>(n) : std::nullopt, sessions.first(n), firstRow + start};
        plan.groups.append(group);
        start += n;
    };
    add(u"NEEDS YOU"_s, groups.needsYou, layout.needs, false);
    add(u"WORKING"_s, groups.working, layout.working, true);
    add(u"FINISHED TODAY"_s, groups.finishedToday, layout.finished, false);
    plan.quiet = plan.groups.isEmpty();
    plan.pillRow = firstRow + layout.needs + layout.working + layout.finished;
    return plan;
}

} // namespace AgentSessionRowModel

// --- heading ---

AIEyebrow::AIEyebrow(const QString &text, std::optional<int> count, QWidget *parent) : QWidget(parent)
{
    setFixedHeight(24);
    setAccessibleName(text);
    DS::setHeader(this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 2);
    row->setSpacing(8);
    m_text = new DSLabel(text);
    m_text->setDSFont(DS::tracked(DS::Font::eyebrow, 0.4));
    m_text->setColor(DS::Color::secondary);
    row->addWidget(m_text, 0, Qt::AlignVCenter);
    row->addStretch(1);
    if (count) {
        m_count = new DSLabel(QString::number(*count));
        m_count->setDSFont(DS::Font::footnote);
        m_count->setTabularDigits(true);
        m_count->setColor(DS::Color::secondary);
        row->addWidget(m_count, 0, Qt::AlignVCenter);
    }
}

// --- row ---

AgentSessionRow::AgentSessionRow(const AgentTimeline::Session &session, int row, const AgentSessionRowInputs &inputs,
                                 const AgentSessionActions &sessionActions, const AgentLiveRowActions &actions,
                                 PanelFocusState *focus, QWidget *parent)
    : QWidget(parent), m_session(session), m_inputs(inputs), m_sessionActions(sessionActions), m_actions(actions)
{
    static const bool accessible = [] {
        QAccessible::installFactory(sessionListAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    const QString detailID = u"ai.session."_s + session.id;
    setObjectName(detailID);
    setFixedHeight(AgentRowModel::rowHeight);
    setCursor(Qt::PointingHandCursor);
    m_name = AgentSessionRowModel::displayName(session, inputs.knownProjects);

    setAttribute(Qt::WA_Hover);
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(12, 0, 12, 0);
    line->setSpacing(10);
    line->addWidget(new BrandStatusMark(Brands::forAgentName(session.agent), u"sparkles"_s, std::nullopt), 0,
                    Qt::AlignVCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addStretch(1);
    auto *first = new QHBoxLayout;
    first->setSpacing(6);
    m_title = new DSTruncatingText(m_name, TextOverflowMode::fileName, DS::Font::headline);
    m_title->setColor(DS::Color::primary);
    m_title->setObjectName(u"title"_s);
    // The detail page opens out of this row; title and status fly between them.
    HeroMatch::attach(m_title, HeroID::element(detailID, u"title"_s), std::nullopt, QPointF(0, 0.5));
    first->addWidget(m_title, 0);
    if (session.branch) {
        auto *tag = new QWidget;
        tag->setToolTip(*session.branch);
        auto *tagRow = new QHBoxLayout(tag);
        tagRow->setContentsMargins(0, 0, 0, 0);
        tagRow->setSpacing(2);
        auto *symbol = new DSSymbol(u"arrow.triangle.branch"_s);
        symbol->setDSFont(DS::Font::micro);
        symbol->setColor(DS::Color::secondary);
        tagRow->addWidget(symbol, 0, Qt::AlignVCenter);
        auto *branch = sessionListLabel(*session.branch, DS::Font::footnoteMono, DS::Color::secondary);
        branch->setObjectName(u"branch"_s);
        tagRow->addWidget(branch, 0, Qt::AlignVCenter);
        tag->setFixedHeight(m_title->sizeHint().height());
        first->addWidget(tag, 0);
    }
    first->addStretch(1);
    texts->addLayout(first);
    if (inputs.ask)
        m_status = sessionListLabel(inputs.ask->title, DS::Font::caption, DS::Color::warn);
    else
        m_status = sessionListLabel(QString(), DS::Font::caption, DS::Color::secondary);
    m_status->setObjectName(u"status"_s);
    texts->addWidget(m_status);
    texts->addStretch(1);
    line->addLayout(texts, 1);
    line->addSpacing(8);

    if (const auto meta = AgentSessionRowModel::metaText(session, inputs.steps, inputs.clock)) {
        m_meta = new DSLabel(*meta);
        m_meta->setObjectName(u"meta"_s);
        m_meta->setDSFont(DS::Font::footnote);
        m_meta->setTabularDigits(true);
        m_meta->setColor(session.state() == AgentTimeline::State::needsYou ? DS::Color::warn : DS::Color::secondary);
        HeroMatch::attach(m_meta, HeroID::element(detailID, u"status"_s), std::nullopt, QPointF(1, 0.5));
        line->addWidget(m_meta, 0, Qt::AlignVCenter);
    }

    const AgentSessionRowModel::Trailing spec = AgentSessionRowModel::trailing(session, inputs.ask);
    const DSPressStyle style = spec.primary ? DSPressStyle::primary(DS::Color::accentFill, 24, false)
                                            : DSPressStyle::of(DSPressStyle::Kind::secondary, 24, false);
    std::function<void()> press;
    if (spec.action == AgentSessionRowModel::Trailing::Action::answer)
        press = [f = actions.showAsk, id = inputs.ask ? inputs.ask->id : QString()] { if (f) f(id); };
    else
        press = [f = actions.focusTerminal, s = session] { if (f) f(s.app, s.tty, s.id); };
    m_button = new DSButton(spec.title, spec.symbol, style, press);
    m_button->setToolTip(spec.tooltip);
    line->addWidget(m_button, 0, Qt::AlignVCenter);

    NavContainerMark::attach(this, detailID, 0);
    refreshStatus();
    if (!inputs.ask) {
        m_minute.setInterval(60'000);
        connect(&m_minute, &QTimer::timeout, this, [this] { refreshStatus(); });
        m_minute.start();
    }

    if (focus) {
        PanelFocusable::Actions a;
        a.activate = [this] { open(); };
        a.primary = [this] { openTerminal(); };
        new PanelFocusable(this, u"agent."_s + session.id, HomeCanvas::Slot{0, row, 1, 1}, 12, focusLabel(), a,
                           *focus);
    }
}

QDateTime AgentSessionRow::now() const
{
    return m_inputs.now ? m_inputs.now() : NotchClock::now();
}

QString AgentSessionRow::statusText() const
{
    if (m_inputs.ask)
        return m_inputs.ask->title;
    return AgentSessionRowModel::statusText(m_session, m_inputs.steps, now(), m_inputs.clock);
}

void AgentSessionRow::refreshStatus()
{
    m_status->setText(statusText());
    setAccessibleName(focusLabel());
}

QString AgentSessionRow::focusLabel() const
{
    return AgentRowModel::focusLabel(m_session.agent, m_name, statusText());
}

void AgentSessionRow::openTerminal()
{
    if (m_actions.focusTerminal)
        m_actions.focusTerminal(m_session.app, m_session.tty, m_session.id);
}

void AgentSessionRow::showDetails()
{
    if (m_actions.showDetails)
        m_actions.showDetails(m_session.id);
}

void AgentSessionRow::open()
{
    if (m_inputs.ask) {
        if (m_actions.showAsk)
            m_actions.showAsk(m_inputs.ask->id);
        return;
    }
    showDetails();
}

QMenu *agentSessionMenu(const AgentTimeline::Session &session, const AgentSessionActions &sessionActions,
                        const AgentLiveRowActions &actions, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    using A = AgentSessionRowModel::MenuItem::Action;
    const AgentTimeline::Session s = session;
    for (const AgentSessionRowModel::MenuItem &item : AgentSessionRowModel::menu(s)) {
        if (item.dividerBefore)
            menu->addSeparator();
        QAction *action = menu->addAction(item.title);
        if (!item.help.isEmpty())
            action->setToolTip(item.help);
        std::function<void()> run;
        switch (item.action) {
        case A::openTerminal: run = [f = actions.focusTerminal, s] { if (f) f(s.app, s.tty, s.id); }; break;
        case A::showDetails: run = [f = actions.showDetails, s] { if (f) f(s.id); }; break;
        case A::copyResume:
            run = [f = sessionActions.copyResumeCommand, s] { if (f) f(s.agent, s.id, s.path); };
            break;
        case A::showTranscript: run = [f = sessionActions.showTranscript, s] { if (f) f(s.id); }; break;
        case A::clearFinished: run = [f = actions.clearFinished] { if (f) f(); }; break;
        }
        QObject::connect(action, &QAction::triggered, menu, run);
    }
    menu->setToolTipsVisible(true);
    return menu;
}

QMenu *AgentSessionRow::makeMenu(QWidget *parent)
{
    return agentSessionMenu(m_session, m_sessionActions, m_actions, parent);
}

void AgentSessionRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        open();
}

void AgentSessionRow::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = makeMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void AgentSessionRow::paintEvent(QPaintEvent *)
{
    const bool waiting = m_session.state() == AgentTimeline::State::needsYou;
    const bool hovered = underMouse();
    if (!waiting && !hovered)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath area;
    area.addRect(QRectF(rect()));
    // The first and last rows are cut at the card's rounded corners.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *card = qobject_cast<GroupCard *>(w)) {
            area = area.intersected(GroupCardStyle::shape(QRectF(card->rect())).translated(mapFrom(card, QPoint(0, 0))));
            break;
        }
    }
    if (waiting) {
        QColor tint = DS::Color::warn;
        tint.setAlphaF(0.06f);
        painter.fillPath(area, tint);
    }
    if (hovered)
        painter.fillPath(area, DS::Color::rowHover);
}

bool AgentSessionRow::event(QEvent *event)
{
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
        update();
    return QWidget::event(event);
}

AgentSessionRowInputs agentRowInputs(const AgentSessionListInputs &inputs, const QString &sessionID)
{
    AgentSessionRowInputs row;
    if (const auto steps = inputs.steps.constFind(sessionID); steps != inputs.steps.constEnd())
        row.steps = *steps;
    // An empty session id never matches a request.
    if (!sessionID.isEmpty())
        if (const auto ask = inputs.asks.constFind(sessionID); ask != inputs.asks.constEnd())
            row.ask = *ask;
    row.knownProjects = inputs.knownProjects;
    row.clock = inputs.clock;
    row.now = inputs.now;
    return row;
}

// --- lists ---

AgentSessionsList::AgentSessionsList(const AgentSessionGroups &groups, const AIMetrics::SessionsLayout &layout,
                                     int firstRow, const AgentSessionListInputs &inputs, QWidget *parent)
    : QWidget(parent), m_plan(AgentSessionRowModel::listPlan(groups, layout, firstRow))
{
    setObjectName(u"ai.sessions"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (m_plan.empty) {
        auto *frame = new QWidget;
        frame->setFixedHeight(64);
        auto *v = new QVBoxLayout(frame);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(new EmptyState(u"sparkles"_s, AgentSessionRowModel::emptyTitle, AgentSessionRowModel::emptyMessage,
                                    std::nullopt, std::nullopt, std::nullopt, EmptyState::Level::section),
                     0, Qt::AlignTop);
        column->addWidget(frame);
        column->addStretch(1);
        return;
    }

    QVBoxLayout *rows = nullptr;
    QWidget *content = sessionListColumn(rows);
    if (m_plan.quiet) {
        auto *quiet = sessionListLabel(AgentSessionRowModel::quietLine, DS::Font::caption, DS::Color::secondary);
        quiet->setObjectName(u"quiet"_s);
        quiet->setFixedHeight(48);
        quiet->setContentsMargins(12, 0, 12, 0);
        rows->addWidget(quiet);
    }
    for (qsizetype g = 0; g < m_plan.groups.size(); ++g) {
        const AgentSessionRowModel::Group &group = m_plan.groups.at(g);
        if (g > 0)
            rows->addWidget(sessionListLine());
        auto *heading = new AIEyebrow(group.heading, group.count);
        m_headings.append(heading);
        rows->addWidget(heading);
        for (qsizetype k = 0; k < group.sessions.size(); ++k) {
            if (k > 0)
                rows->addWidget(new RowSeparator(52));
            const AgentTimeline::Session &s = group.sessions.at(k);
            auto *row = new AgentSessionRow(s, group.firstRow + int(k), agentRowInputs(inputs, s.id),
                                            inputs.sessionActions, inputs.actions, inputs.focus);
            m_rows.append(row);
            rows->addWidget(row);
        }
    }
    rows->addStretch(1);

    auto *card = new GroupCard;
    card->setObjectName(u"ai.sessions.card"_s);
    card->rows()->setContentsMargins(0, 0, 0, 0);
    card->addRow(new AdaptiveRows(AdaptiveListID::agentSessions, layout.scrolls, layout.card, content));
    card->setFixedHeight(int(layout.card));
    m_card = card;
    column->addWidget(card);
    if (layout.pill && inputs.model) {
        m_pill = new AdaptivePillRow(*inputs.model, layout.pill, AdaptiveListID::agentSessions,
                                     HomeCanvas::Slot{0, m_plan.pillRow, 1, 1}, std::nullopt, layout.pillTitle());
        column->addWidget(m_pill);
    }
    column->addStretch(1);
}

AgentNeedsYouList::AgentNeedsYouList(const QList<AgentTimeline::Session> &sessions,
                                     const RuntimeMetrics::FlatLayout &layout, const AgentSessionListInputs &inputs,
                                     QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"ai.needsYou"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout *rows = nullptr;
    QWidget *content = sessionListColumn(rows);
    for (qsizetype k = 0; k < sessions.size(); ++k) {
        if (k > 0)
            rows->addWidget(new RowSeparator(52));
        const AgentTimeline::Session &s = sessions.at(k);
        auto *row = new AgentSessionRow(s, int(k) + 2, agentRowInputs(inputs, s.id), inputs.sessionActions,
                                        inputs.actions, inputs.focus);
        m_rows.append(row);
        rows->addWidget(row);
    }
    rows->addStretch(1);
    auto *card = new GroupCard;
    card->rows()->setContentsMargins(0, 0, 0, 0);
    card->addRow(new AdaptiveRows(AdaptiveListID::agentSessions, layout.scrolls, layout.card, content));
    card->setFixedHeight(int(layout.card));
    column->addWidget(card);
    column->addStretch(1);
}

} // namespace quendle

// --- snapshots ---

namespace quendle {

QList<AgentTimeline::Session> agentSessionSamples(const QDateTime &now)
{
    using S = AgentTimeline::State;
    const auto session = [&now](const QString &id, const QString &agent, const QString &project,
                                std::optional<QString> branch, QList<std::pair<S, int>> steps) {
        AgentTimeline::Session s;
        s.id = id;
        s.agent = agent;
        s.project = project;
        s.branch = std::move(branch);
        s.app = u"org.gnome.Terminal"_s;
        s.tty = u"pts/3"_s;
        for (const auto &[state, minutesAgo] : steps)
            s.steps.append({state, now.addSecs(-60 * minutesAgo)});
        return s;
    };
    return {
        session(u"n1"_s, u"Claude Code"_s, u"api-gateway"_s, u"feature/rate-limits"_s,
                {{S::working, 40}, {S::needsYou, 6}}),
        session(u"n2"_s, u"Codex"_s, u"notch-ui"_s, std::nullopt, {{S::working, 20}, {S::needsYou, 2}}),
        session(u"w1"_s, u"Claude Code"_s, u"docs"_s, u"main"_s, {{S::working, 12}}),
        session(u"w2"_s, u"Codex"_s, u"billing"_s, std::nullopt, {{S::working, 3}}),
        session(u"w3"_s, u"Claude Code"_s, QString(), std::nullopt, {{S::working, 0}}),
        session(u"f1"_s, u"Claude Code"_s, u"site"_s, u"release/2.3"_s, {{S::working, 95}, {S::finished, 70}}),
    };
}

void registerAISessionListSnapshots()
{
    const auto make = [](bool inbox) {
        const QDateTime now(QDate(2026, 3, 4), QTime(16, 0), QTimeZone::utc());
        const QList<AgentTimeline::Session> sessions = agentSessionSamples(now);
        const AgentSessionGroups groups = AgentSessionGroups::make(sessions, now, QTimeZone::utc());
        AgentSessionListInputs inputs;
        inputs.clock = AgentRowModel::Clock{QTimeZone::utc(), true};
        inputs.now = [now] { return now; };
        inputs.asks.insert(u"n2"_s, AgentPendingAsk{u"a1"_s, u"Run npm test in notch-ui?"_s, false});
        SessionSteps steps;
        steps.contextTokens = 84'000;
        steps.contextWindow = 200'000;
        steps.steps.append(AgentStep{AgentStepKind::edit, u"src/router.ts"_s, now.addSecs(-60 * 4), std::nullopt,
                                     std::nullopt});
        inputs.steps.insert(u"w1"_s, steps);
        auto *w = new QWidget;
        auto *v = new QVBoxLayout(w);
        v->setContentsMargins(10, 10, 10, 10);
        if (inbox)
            v->addWidget(new AgentNeedsYouList(groups.needsYou, AIMetrics::needsYou(2, true, 600), inputs));
        else
            v->addWidget(new AgentSessionsList(groups, AIMetrics::sessions(2, 3, 1, true, true, 0, 700), 2, inputs));
        return w;
    };
    SnapshotCatalogue::add({u"ai/sessions"_s, QSize(600, 470), [make] { return make(false); }, {}});
    SnapshotCatalogue::add({u"ai/needs-you"_s, QSize(600, 140), [make] { return make(true); }, {}});
}

} // namespace quendle
