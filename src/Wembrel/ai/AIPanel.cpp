#include "Wembrel/ai/AIPanel.h"

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/EmptyState.h"
#include "DesignSystem/forms/ClipKindViews.h"
#include "DesignSystem/forms/DSSpinner.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"
#include "Wembrel/ai/AIModule.h"
#include "Wembrel/ai/RestartCard.h"
#include "Wembrel/ai/SessionDetailView.h"
#include "Wembrel/ai/UsageView.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelFocusState.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "WembrelCore/agents/AgentKeys.h"
#include "WembrelCore/foundation/EnumNames.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/notch/NotchGeometry.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "WembrelCore/timers/ClockFormat.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace quendle {

// --- pure step ---

namespace AIAdaptive {

bool Layout::compact() const
{
    switch (content) {
    case AIChip::sessions: return sessions.folded || restartFolds;
    case AIChip::needsYou: return false;
    case AIChip::history: return true;
    case AIChip::setup: return setup.folded;
    case AIChip::cleanup: return cleanup.folded;
    case AIChip::usage: return false;
    }
    return false;
}

double budget(double adaptiveLimit, double notchHeight)
{
    return std::max(adaptiveLimit - (notchHeight + 32 + 40), 0.0);
}

Layout layout(const AIPanelInputs &inputs, bool expanded, double budget)
{
    Layout out;
    out.restart = inputs.restartSessions;
    // A finished session on the card is listed there rather than twice.
    QSet<QString> onCard;
    for (const AgentTimeline::Session &s : inputs.restartSessions)
        if (s.state() == AgentTimeline::State::finished)
            onCard.insert(s.id);
    QList<AgentTimeline::Session> listed;
    for (const AgentTimeline::Session &s : inputs.sessions)
        if (!onCard.contains(s.id))
            listed.append(s);
    out.groups = AgentSessionGroups::make(listed, inputs.now, inputs.clock.zone);

    AIChip chip = AIChips::effective(inputs.chip, int(out.groups.needsYou.size()));
    if ((chip == AIChip::setup && !inputs.setupOffered) || (chip == AIChip::cleanup && !inputs.cleanupOffered))
        chip = AIChip::sessions;
    out.content = chip;
    if (chip != AIChip::sessions)
        out.restart.clear();

    switch (chip) {
    case AIChip::sessions: {
        const int n = int(out.restart.size());
        const double above = n > 0 ? AIMetrics::restartBlock(n) : 0;
        const int needs = int(out.groups.needsYou.size());
        const int working = int(out.groups.working.size());
        const int finished = int(out.groups.finishedToday.size());
        out.sessions = AIMetrics::sessions(needs, working, finished, expanded, inputs.hasUsages, above, budget);
        if (out.sessions.overflows && !out.sessions.folded && n > 0) {
            const double moved = above - (inputs.hasUsages ? AIMetrics::limitsCard : AIMetrics::hint) - AIMetrics::gap;
            out.sessions = AIMetrics::sessions(needs, working, finished, expanded, inputs.hasUsages, moved, budget);
            out.restartFolds = true;
        }
        out.height = out.sessions.height;
        break;
    }
    case AIChip::needsYou:
        out.needsYou = AIMetrics::needsYou(int(out.groups.needsYou.size()), inputs.hasUsages, budget);
        out.height = out.needsYou.height;
        break;
    case AIChip::history: {
        const QList<AgentHistoryEntry> entries =
            AgentHistory::filter(inputs.history, inputs.historyQuery, inputs.historyFilter, inputs.historyHidden);
        out.historyGroups = AgentHistory::groups(entries, inputs.now, inputs.clock.zone);
        QList<int> counts;
        for (const AgentHistory::Group &g : out.historyGroups)
            counts.append(int(g.entries.size()));
        out.history = AIMetrics::history(counts, inputs.historyHasOlder && !inputs.historyOlder, budget);
        out.height = out.history.height;
        break;
    }
    case AIChip::usage:
        out.height = AIMetrics::usageHeight(inputs.hasUsages);
        break;
    case AIChip::setup:
        out.setup = AISetupMetrics::layout(inputs.setupIssues, inputs.setupShowAll, inputs.hasUsages, budget);
        out.height = out.setup.height;
        break;
    case AIChip::cleanup:
        out.cleanup = AICleanupMetrics::layout(inputs.cleanup, inputs.hasUsages, budget);
        out.height = out.cleanup.height;
        break;
    }
    return out;
}

QList<Chip> chips(const AIPanelInputs &inputs, const Layout &layout)
{
    QList<Chip> out;
    const auto add = [&](AIChip chip, const QString &title, Chip::Dot dot) {
        out.append({chip, title, dot, chip == layout.content, u"ai.chip."_s + enumName(chip), int(out.size())});
    };
    add(AIChip::sessions, u"Sessions "_s + QString::number(layout.groups.total()), Chip::Dot::none);
    if (!layout.groups.needsYou.isEmpty())
        add(AIChip::needsYou, u"Needs you "_s + QString::number(layout.groups.needsYou.size()), Chip::Dot::warn);
    add(AIChip::history, u"History"_s, Chip::Dot::none);
    add(AIChip::usage, u"Usage"_s, Chip::Dot::none);
    if (inputs.setupOffered) {
        const int issues = inputs.setupIssues.value_or(0);
        if (issues >= 1)
            add(AIChip::setup, u"Setup "_s + QString::number(issues), Chip::Dot::error);
        else
            add(AIChip::setup, u"Setup"_s, Chip::Dot::none);
    }
    if (inputs.cleanupOffered)
        add(AIChip::cleanup, u"Clean up"_s, Chip::Dot::none);
    return out;
}

Trailing trailing(const AIPanelInputs &inputs, const Layout &layout)
{
    if (layout.compact())
        return Trailing::limits;
    if (inputs.hookHint)
        return Trailing::hookHint;
    if (inputs.indexing && layout.content == AIChip::usage)
        return Trailing::indexing;
    return Trailing::none;
}

} // namespace AIAdaptive

// --- panel ---

namespace {

// Whether a page built from `b` would look like one built from `a`: the clock
// and the parts the shown content does not draw are left out.
bool aiPanelSameView(const AIPanelInputs &a, const AIPanelInputs &b, AIChip content)
{
    const auto drawn = [content](const AIPanelInputs &in) {
        static const QList<AgentHistoryEntry> noHistory;
        static const AIUsageSnapshot noUsage;
        const bool history = content == AIChip::history;
        return std::tie(in.chip, in.sessions, in.restartSessions, in.restart, history ? in.history : noHistory,
                        in.historyQuery, in.historyFilter, in.historyLoaded, in.historyHasOlder, in.historyOlder,
                        in.historyHidden, in.hasUsages, in.indexing, content == AIChip::usage ? in.usage : noUsage,
                        in.steps, in.asks, in.resumed, in.copied, in.knownProjects, in.hookHint, in.setupOffered,
                        in.setupIssues, in.setupShowAll, in.cleanupOffered, in.cleanup, in.clock.zone,
                        in.clock.uses24Hour);
    };
    return drawn(a) == drawn(b);
}

QColor aiPanelDot(AIAdaptive::Chip::Dot dot)
{
    return dot == AIAdaptive::Chip::Dot::warn ? DS::Color::warn : DS::Color::error;
}

} // namespace

AIPanelInputs AIPanel::inputsFor(AIModule &module, const Host &host)
{
    AIPanelInputs in;
    in.chip = module.chip();
    in.sessions = module.timeline().sessions;
    in.restartSessions = module.restartSessions();
    AgentRestartState restart = module.restartViewState();
    in.restart = restart.restart;
    in.resumed = std::move(restart.resumed);
    in.copied = std::move(restart.copied);
    in.steps = module.steps();
    in.history = module.history();
    in.historyQuery = module.historyQuery();
    in.historyFilter = module.historyFilter();
    in.historyLoaded = module.historyLoaded();
    in.historyHasOlder = module.historyHasOlder();
    in.historyOlder = module.historyOlder();
    // The first waiting request of each session.
    for (const AgentAskCenter::Pending &p : module.askCenter().pending()) {
        if (p.request.session.isEmpty() || in.asks.contains(p.request.session))
            continue;
        in.asks.insert(p.request.session,
                       AgentPendingAsk{p.id, p.content.title, p.request.kind == AgentAskKind::question});
    }
    const AIModule::Snapshot &snapshot = module.snapshot();
    in.indexing = snapshot.indexing;
    in.usage = AIUsageSnapshot{snapshot.today, snapshot.week, snapshot.month, snapshot.streak, snapshot.heatmap};
    in.hasUsages = !module.limits().usages().isEmpty();
    if (host.settings && module.running()) {
        const QStringList hidden = host.settings->value(Keys::aiHistoryHidden);
        in.historyHidden = QSet<QString>(hidden.begin(), hidden.end());
    }
    in.setupOffered = bool(host.setupPage);
    in.cleanupOffered = bool(host.cleanupPage);
    in.now = NotchClock::now();
    in.clock.uses24Hour = ClockFormat::systemUses24Hour();
    if (host.complete)
        host.complete(in);
    return in;
}

AIPanel::Host AIPanel::withModule(AIModule &module, Host base)
{
    QPointer<AIModule> weak(&module);
    // Each action reaches the module only while it is there.
    const auto on = [weak](auto run) {
        return [weak, run](auto &&...args) {
            if (weak)
                run(*weak, args...);
        };
    };
    using Folder = std::optional<QString>;
    AgentSessionActions &a = base.sessionActions;
    if (!a.resume)
        a.resume = on([](AIModule &m, const QString &agent, const QString &id, const Folder &folder) {
            m.resume(agent, id, folder);
        });
    if (!a.copyResumeCommand)
        a.copyResumeCommand = on([](AIModule &m, const QString &agent, const QString &id, const Folder &folder) {
            m.copyResumeCommand(agent, id, folder);
        });
    if (!a.showTranscript)
        a.showTranscript = on([](AIModule &m, const QString &id) { m.showTranscript(id); });
    if (!a.hideFromHistory)
        a.hideFromHistory = on([](AIModule &m, const QString &id) { m.hideFromHistory(id); });
    if (!a.openSession)
        a.openSession = on([](AIModule &m, const QString &id) { m.openSession(id); });
    if (!a.openFolder)
        a.openFolder = on([](AIModule &m, const QString &folder) { m.openFolder(folder); });
    if (!a.resumeAll)
        a.resumeAll = on([](AIModule &m) { m.resumeAll(); });
    if (!a.dismissRestartCard)
        a.dismissRestartCard = on([](AIModule &m) { m.dismissRestartCard(); });
    AgentLiveRowActions &rows = base.rowActions;
    if (!rows.showDetails)
        rows.showDetails = a.openSession;
    if (!rows.clearFinished)
        rows.clearFinished = on([](AIModule &m) { m.clearFinished(); });
    if (!rows.focusTerminal)
        rows.focusTerminal = on([](AIModule &m, const Folder &app, const Folder &, const QString &id) {
            m.focusSession(id, app);
        });
    AgentHistoryCallbacks &history = base.historyCallbacks;
    const AgentHistoryCallbacks own = module.historyCallbacks();
    if (!history.setQuery)
        history.setQuery = own.setQuery;
    if (!history.setFilter)
        history.setFilter = own.setFilter;
    if (!history.showOlder)
        history.showOlder = own.showOlder;
    if (!history.visibilityChanged)
        history.visibilityChanged = own.visibilityChanged;
    if (!base.stepViewer)
        base.stepViewer = on([](AIModule &m, const QString &token, bool shown) { m.setStepViewer(token, shown); });
    return base;
}

double AIPanel::budgetOf(const NotchModel *model)
{
    return model ? AIAdaptive::budget(model->adaptiveLimit(), model->metrics().notchSize.height())
                 : AIAdaptive::budget(520, 32);
}

AIAdaptive::Layout AIPanel::layoutFor(AIModule &module, const Host &host, double budget)
{
    const bool expanded = host.model && host.model->disclosure().isExpanded(AdaptiveListID::agentSessions);
    return AIAdaptive::layout(inputsFor(module, host), expanded, budget);
}

AIPanel::AIPanel(AIModule &module, Host host, QWidget *parent)
    : QWidget(parent), m_module(&module), m_host(std::move(host))
{
    for (auto published : {&AIModule::timelineChanged, &AIModule::snapshotChanged, &AIModule::stepsChanged,
                           &AIModule::historyChanged, &AIModule::sessionStateChanged})
        connect(&module, published, this, &AIPanel::scheduleRebuild);
    connect(&module.limits(), &AILimits::usagesChanged, this, &AIPanel::scheduleRebuild);
    connect(&module.askCenter(), &AgentAskCenter::changed, this, &AIPanel::scheduleRebuild);
    setUp();
}

AIPanel::AIPanel(const AIPanelInputs &inputs, const AILimitsViewModel::Input &limits, Host host, QWidget *parent)
    : QWidget(parent), m_fixed(inputs), m_fixedLimits(limits), m_host(std::move(host))
{
    setUp();
}

AIPanel::~AIPanel()
{
    // Dropped while shown (no hide comes): let go of the figures and the steps.
    if (!m_shown)
        return;
    if (m_module)
        m_module->removeViewer(m_token);
    if (m_host.stepViewer)
        m_host.stepViewer(m_token, false);
}

void AIPanel::setUp()
{
    setObjectName(u"aiPanel"_s);
    m_token = u"ai.tab."_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!m_host.model)
        m_ownFocus = new PanelFocusState(this);
    else {
        connect(m_host.model, &NotchModel::adaptiveRevisionChanged, this, &AIPanel::scheduleRebuild);
        connect(m_host.model, &NotchModel::disclosureChanged, this, &AIPanel::scheduleRebuild);
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    rebuild();
}

QSize AIPanel::sizeHint() const
{
    return QSize(668, int(m_layout.height));
}

void AIPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        if (m_module)
            m_module->addViewer(m_token);
        if (m_host.stepViewer)
            m_host.stepViewer(m_token, true);
    }
    if (m_host.model)
        m_host.model->adaptiveContentChanged();
}

void AIPanel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!m_shown)
        return;
    m_shown = false;
    if (m_module)
        m_module->removeViewer(m_token);
    if (m_host.stepViewer)
        m_host.stepViewer(m_token, false);
}

void AIPanel::scheduleRebuild()
{
    m_rebuild.request();
}

void AIPanel::choose(AIChip chip)
{
    if (m_module) {
        // The module asks the notch to re-measure when the chip changed.
        m_module->showChip(chip);
        return;
    }
    if (m_fixed && m_fixed->chip != chip) {
        m_fixed->chip = chip;
        rebuild();
    }
}

void AIPanel::showDetails(const QString &id)
{
    if (m_host.rowActions.showDetails) {
        m_host.rowActions.showDetails(id);
        return;
    }
    if (m_module) {
        m_module->openSession(id);
        return;
    }
    if (m_host.model)
        m_host.model->openDetail(u"ai.session"_s, u"ai.session."_s + id);
}

void AIPanel::rebuild()
{
    if (!m_module && !m_fixed)
        return;
    AIPanelInputs inputs = m_module ? inputsFor(*m_module, m_host) : *m_fixed;
    const bool expanded = m_host.model && m_host.model->disclosure().isExpanded(AdaptiveListID::agentSessions);
    const double oldHeight = m_layout.height;
    AIAdaptive::Layout next = AIAdaptive::layout(inputs, expanded, budgetOf(m_host.model));
    // Nothing on the page would change: keep it, with its scroll position and hover.
    if (m_page && next == m_layout && aiPanelSameView(inputs, m_inputs, next.content))
        return;
    m_inputs = std::move(inputs);
    m_layout = std::move(next);
    // The last waiting session was answered: back to the sessions.
    if (m_inputs.chip == AIChip::needsYou && m_layout.groups.needsYou.isEmpty()) {
        if (m_module)
            QTimer::singleShot(0, this, [this] { choose(AIChip::sessions); });
        else
            m_fixed->chip = AIChip::sessions;
    }

    int usageRange = 1;
    if (auto *usage = m_contentView ? qobject_cast<AIUsageView *>(m_contentView) : nullptr)
        usageRange = usage->range();
    // Typing in the history search rebuilds the page; the typing goes on in the new field.
    std::optional<int> searchCursor;
    if (auto *history = m_contentView ? qobject_cast<AgentHistoryList *>(m_contentView) : nullptr)
        if (QLineEdit *edit = history->searchField()->lineEdit(); edit && edit->hasFocus())
            searchCursor = edit->cursorPosition();
    if (m_page) {
        // A button of the old page may be running its own click.
        m_page->hide();
        layout()->removeWidget(m_page);
        m_page->deleteLater();
    }
    m_chips.clear();
    m_limitsView = m_trailingView = m_contentView = nullptr;
    m_page = new QWidget(this);
    auto *column = new QVBoxLayout(m_page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->setAlignment(Qt::AlignTop);
    if (!m_layout.compact()) {
        if (m_module)
            m_limitsView = new AILimitsSection(&m_module->limits());
        else
            m_limitsView = new AILimitsSection(m_fixedLimits, [now = m_inputs.now] { return now; });
        column->addWidget(m_limitsView);
    }
    column->addWidget(makeChipRow());
    m_contentView = makeContent();
    if (m_contentView) {
        if (auto *usage = qobject_cast<AIUsageView *>(m_contentView))
            usage->setRange(usageRange);
        column->addWidget(m_contentView);
        if (auto *history = qobject_cast<AgentHistoryList *>(m_contentView); history && searchCursor) {
            QTimer::singleShot(0, history->searchField()->lineEdit(), [edit = history->searchField()->lineEdit(),
                                                                       cursor = *searchCursor] {
                edit->setFocus();
                edit->setCursorPosition(cursor);
            });
        }
    }
    column->addStretch(1);
    layout()->addWidget(m_page);
    updateGeometry();
    if (m_host.model && oldHeight != m_layout.height)
        m_host.model->adaptiveContentChanged();
}

QWidget *AIPanel::makeChipRow()
{
    auto *row = new QWidget;
    row->setObjectName(u"ai.chips"_s);
    row->setFixedHeight(24);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    PanelFocusState &focus = m_host.model ? m_host.model->focus() : *m_ownFocus;
    for (const AIAdaptive::Chip &chip : AIAdaptive::chips(m_inputs, m_layout)) {
        const std::optional<QColor> dot =
            chip.dot == AIAdaptive::Chip::Dot::none ? std::nullopt : std::optional<QColor>(aiPanelDot(chip.dot));
        const AIChip which = chip.chip;
        auto *button = new DSFilterChip(chip.title, dot, std::nullopt, std::nullopt, chip.selected, 24, false,
                                        [this, which] { choose(which); });
        button->setObjectName(chip.focusID);
        PanelFocusable::Actions actions;
        actions.activate = [this, which] { choose(which); };
        new PanelFocusable(button, chip.focusID, HomeCanvas::Slot{chip.column, 1, 1, 1}, 12, chip.title, actions,
                           focus);
        line->addWidget(button, 0, Qt::AlignVCenter);
        m_chips.append(button);
    }
    line->addStretch(1);
    switch (AIAdaptive::trailing(m_inputs, m_layout)) {
    case AIAdaptive::Trailing::limits: {
        const auto toggle = [this] { choose(AIChip::sessions); };
        if (m_module)
            m_trailingView = new AILimitsInline(&m_module->limits(), toggle);
        else
            m_trailingView = new AILimitsInline(m_fixedLimits, toggle, [now = m_inputs.now] { return now; });
        break;
    }
    case AIAdaptive::Trailing::hookHint: {
        auto *hint = new DSLabel(*m_inputs.hookHint);
        hint->setDSFont(DS::Font::caption);
        hint->setColor(DS::Color::secondary);
        hint->setElide(Qt::ElideRight);
        m_trailingView = hint;
        break;
    }
    case AIAdaptive::Trailing::indexing: {
        auto *box = new QWidget;
        auto *h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(6);
        auto *spinner = new DSSpinner(12);
        h->addWidget(spinner, 0, Qt::AlignVCenter);
        auto *text = new DSLabel(AIAdaptive::indexingText);
        text->setDSFont(DS::Font::caption);
        text->setColor(DS::Color::secondary);
        h->addWidget(text, 0, Qt::AlignVCenter);
        m_trailingView = box;
        break;
    }
    case AIAdaptive::Trailing::none:
        break;
    }
    if (m_trailingView) {
        m_trailingView->setObjectName(u"ai.chips.trailing"_s);
        line->addWidget(m_trailingView, 0, Qt::AlignVCenter);
    }
    return row;
}

QWidget *AIPanel::makeContent()
{
    PanelFocusState *focus = m_host.model ? &m_host.model->focus() : m_ownFocus;
    AgentSessionListInputs list;
    list.steps = m_inputs.steps;
    list.asks = m_inputs.asks;
    list.knownProjects = m_inputs.knownProjects;
    list.clock = m_inputs.clock;
    if (m_fixed)
        list.now = [now = m_inputs.now] { return now; };
    list.sessionActions = m_host.sessionActions;
    list.actions = m_host.rowActions;
    list.actions.showDetails = [this](const QString &id) { showDetails(id); };
    list.model = m_host.model;
    list.focus = focus;

    switch (m_layout.content) {
    case AIChip::sessions: {
        auto *box = new QWidget;
        box->setObjectName(u"ai.content.sessions"_s);
        auto *column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        if (!m_layout.restart.isEmpty()) {
            AgentRestartState state;
            state.restart = m_inputs.restart;
            state.resumed = m_inputs.resumed;
            state.steps = m_inputs.steps;
            state.copied = m_inputs.copied;
            state.knownProjects = m_inputs.knownProjects;
            state.clock = m_inputs.clock;
            column->addWidget(new AgentRestartCard(m_layout.restart, state, m_host.sessionActions, focus));
        }
        column->addWidget(new AgentSessionsList(m_layout.groups, m_layout.sessions,
                                                int(m_layout.restart.size()) + 2, list));
        return box;
    }
    case AIChip::needsYou:
        return new AgentNeedsYouList(m_layout.groups.needsYou, m_layout.needsYou, list);
    case AIChip::history: {
        AgentHistoryState state;
        state.query = m_inputs.historyQuery;
        state.filter = m_inputs.historyFilter;
        state.loaded = m_inputs.historyLoaded;
        state.resumed = m_inputs.resumed;
        state.copied = m_inputs.copied;
        state.knownProjects = m_inputs.knownProjects;
        state.now = m_inputs.now;
        state.zone = m_inputs.clock.zone;
        return new AgentHistoryList(m_layout.historyGroups, m_layout.history, state, m_host.sessionActions,
                                    m_host.historyCallbacks, focus);
    }
    case AIChip::usage:
        return new AIUsageView(m_inputs.usage, 1, focus);
    case AIChip::setup:
        return m_host.setupPage ? m_host.setupPage(m_layout.setup) : nullptr;
    case AIChip::cleanup:
        return m_host.cleanupPage ? m_host.cleanupPage(m_layout.cleanup) : nullptr;
    }
    return nullptr;
}

// --- session detail page ---

namespace {

std::optional<AgentTimeline::Session> aiPanelSelectedSession(const AIModule &module)
{
    const std::optional<QString> &id = module.selected();
    return id ? module.session(*id) : std::nullopt;
}

bool aiPanelSameDetail(const AISessionDetailModel &a, const AISessionDetailModel &b)
{
    return std::tie(a.session, a.steps, a.pending, a.lastMessage, a.transcriptAvailable, a.clock.zone,
                    a.clock.uses24Hour)
           == std::tie(b.session, b.steps, b.pending, b.lastMessage, b.transcriptAvailable, b.clock.zone,
                       b.clock.uses24Hour);
}

} // namespace

QString aiSessionDetailTitle(const AIModule &module)
{
    // No projects module in this build names folders: the folder's own name stands.
    return AISessionDetail::title(aiPanelSelectedSession(module), {});
}

int aiSessionDetailHeight(const AIModule &module)
{
    const std::optional<AgentTimeline::Session> session = aiPanelSelectedSession(module);
    std::optional<SessionSteps> feed;
    if (session) {
        const auto it = module.steps().constFind(session->id);
        if (it != module.steps().constEnd())
            feed = *it;
    }
    return AISessionDetail::height(session, feed);
}

AISessionDetailView *makeAISessionDetailPage(AIModule &module, const AIPanel::Host &base)
{
    const AIPanel::Host host = AIPanel::withModule(module, base);
    NotchModel *model = host.model;
    auto *view = new AISessionDetailView(model ? &model->focus() : nullptr);
    QPointer<AIModule> weak(&module);
    const auto refresh = [weak, view] {
        if (!weak)
            return;
        const AISessionDetailModel next =
            AISessionDetailModel::make(aiPanelSelectedSession(*weak), weak->steps(), &weak->askCenter(),
                                       weak->lastMessage(), weak->indexer() != nullptr);
        // A rebuild would drop the hover and a menu opened on the page.
        if (!aiPanelSameDetail(next, view->model()))
            view->setModel(next);
    };
    refresh();
    for (auto published : {&AIModule::timelineChanged, &AIModule::stepsChanged, &AIModule::historyChanged,
                           &AIModule::sessionStateChanged})
        QObject::connect(&module, published, view, refresh);
    QObject::connect(&module.askCenter(), &AgentAskCenter::changed, view, refresh);

    QObject::connect(view, &AISessionDetailView::stepViewerChanged, view, [weak](const QString &token, bool on) {
        if (weak)
            weak->setStepViewer(token, on);
    });
    QObject::connect(view, &AISessionDetailView::heightChanged, view, [model](int) {
        if (model)
            model->adaptiveContentChanged();
    });
    QObject::connect(view, &AISessionDetailView::answerRequested, view, [weak](const QString &requestID) {
        if (weak)
            weak->askCenter().review(requestID);
    });
    QObject::connect(view, &AISessionDetailView::openTerminalRequested, view,
                     [weak](const AgentTimeline::Session &session, bool) {
                         // The module looks the session up again and brings its current terminal forward.
                         if (weak)
                             weak->focusSession(session.id, session.app);
                     });
    QObject::connect(view, &AISessionDetailView::copyResumeRequested, view,
                     [weak](const QString &agent, const QString &id, const std::optional<QString> &folder) {
                         if (weak)
                             weak->copyResumeCommand(agent, id, folder);
                     });
    QObject::connect(view, &AISessionDetailView::transcriptRequested, view, [weak](const QString &id) {
        if (weak)
            weak->showTranscript(id);
    });
    QObject::connect(view, &AISessionDetailView::contextMenuRequested, view,
                     [view, host](const AgentTimeline::Session &session, const QPoint &at) {
                         QMenu *menu = agentSessionMenu(session, host.sessionActions, host.rowActions, view);
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         menu->popup(at);
                     });
    return view;
}

// --- snapshots ---

namespace {

// Keeps the settings and model of one picture alive as long as its view.
class AIPanelSnapshotDesk : public QObject {
public:
    explicit AIPanelSnapshotDesk(QObject *parent) : QObject(parent)
    {
        model.animationsEnabled = false;
        NotchLayoutConfig config;
        model.setMetrics(NotchGeometry::metrics(QRectF(0, 0, 1920, 1080), std::nullopt, std::nullopt, 0, config));
        model.setPanelLimits(0, std::nullopt, 520);
    }
    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    NotchModel model{settings};
};

AILimitsViewModel::Input aiPanelSampleLimits(const QDateTime &now)
{
    const auto window = [&](const QString &id, const QString &label, double p, qint64 resetIn) {
        return UsageWindow{id, label, p, now.addSecs(resetIn), std::nullopt, u"sample"_s, now.addSecs(-30)};
    };
    AILimitsViewModel::Input in;
    in.usages = {ProviderUsage{AIProviderID::claudeCode, {window(u"h5"_s, u"5 h"_s, 46, 7200), window(u"d7"_s, u"7 d"_s, 31, 300000)},
                               std::nullopt, now, std::nullopt},
                 ProviderUsage{AIProviderID::codex, {window(u"primary"_s, u"5 h"_s, 12, 9000)}, std::nullopt, now,
                               std::nullopt}};
    return in;
}

} // namespace

AIPanelInputs aiPanelSampleInputs(AIChip chip, bool sessions, bool usages)
{
    AIPanelInputs in;
    in.now = QDateTime(QDate(2026, 3, 4), QTime(16, 0), QTimeZone::utc());
    in.clock = AgentRowModel::Clock{QTimeZone::utc(), true};
    in.chip = chip;
    in.hasUsages = usages;
    in.indexing = !usages;
    if (sessions) {
        in.sessions = agentSessionSamples(in.now);
        in.asks.insert(u"n2"_s, AgentPendingAsk{u"a1"_s, u"Run npm test in notch-ui?"_s, false});
        AgentHistoryEntry e;
        e.id = u"h1"_s;
        e.agent = u"Claude Code"_s;
        e.project = u"api-gateway"_s;
        e.title = u"Add per-key rate limits to the gateway"_s;
        e.end = in.now.addSecs(-3600);
        e.start = e.end.addSecs(-34 * 60);
        in.history = {e};
        in.historyLoaded = true;
    }
    return in;
}

void registerAIPanelSnapshots()
{
    struct Case {
        QString name;
        AIPanelInputs inputs;
        bool usages;
    };
    QList<Case> cases{
        {u"ai/panel-sessions"_s, aiPanelSampleInputs(AIChip::sessions, true, true), true},
        {u"ai/panel-empty"_s, aiPanelSampleInputs(AIChip::sessions, false, false), false},
        {u"ai/panel-needs-you"_s, aiPanelSampleInputs(AIChip::needsYou, true, true), true},
        {u"ai/panel-history"_s, aiPanelSampleInputs(AIChip::history, true, true), true},
        {u"ai/panel-usage"_s, aiPanelSampleInputs(AIChip::usage, true, false), false},
    };
    // A reboot stopped two sessions: the card stands above the list.
    AIPanelInputs restart = aiPanelSampleInputs(AIChip::sessions, true, true);
    restart.sessions = restart.sessions.mid(2, 2);
    restart.restartSessions = restart.sessions;
    restart.restart = AgentRestartInfo{restart.now.addSecs(-1800), {}};
    cases.append({u"ai/panel-restart"_s, restart, true});
    AIPanelSnapshotDesk sizing(nullptr);
    const double budget = AIPanel::budgetOf(&sizing.model);
    for (const Case &c : cases) {
        const AIAdaptive::Layout layout = AIAdaptive::layout(c.inputs, false, budget);
        const QSize size(700, int(layout.height) + 20);
        SnapshotCatalogue::add({c.name, size,
                                [c] {
                                    auto *w = new QWidget;
                                    auto *desk = new AIPanelSnapshotDesk(w);
                                    AIPanel::Host host;
                                    host.model = &desk->model;
                                    auto *v = new QVBoxLayout(w);
                                    v->setContentsMargins(10, 10, 10, 10);
                                    v->addWidget(new AIPanel(c.inputs,
                                                             c.usages ? aiPanelSampleLimits(c.inputs.now)
                                                                      : AILimitsViewModel::Input{},
                                                             host));
                                    return w;
                                },
                                {}});
    }
}

} // namespace quendle
