#include "Wembrel/ai/SessionDetailView.h"

#include "DesignSystem/surfaces/RetireLater.h"
#include "Wembrel/agents/AgentAskCenter.h"
#include "Wembrel/navigation/HeroMatch.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/GroupCard.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"
#include "WembrelCore/navigation/HeroID.h"
#include "WembrelCore/timers/ClockFormat.h"

#include <QHBoxLayout>
#include <QUuid>
#include <QVBoxLayout>

namespace quendle {

namespace {

QColor sessionDetailToneColor(AISessionDetail::Row::Tone tone)
{
    using T = AISessionDetail::Row::Tone;
    switch (tone) {
    case T::plain: return DS::Color::primary;
    case T::waiting: return DS::Color::warn;
    case T::done: return DS::Color::ok;
    case T::failed: return DS::Color::errorLabel;
    case T::quiet: return DS::Color::secondary;
    }
    return DS::Color::primary;
}

QColor sessionDetailHeaderColor(AISessionDetail::Header::Tone tone)
{
    using T = AISessionDetail::Header::Tone;
    switch (tone) {
    case T::secondary: return DS::Color::secondary;
    case T::warn: return DS::Color::warn;
    case T::ok: return DS::Color::ok;
    }
    return DS::Color::secondary;
}

DSLabel *sessionDetailLabel(const QString &text, const QFont &font, const QColor &color)
{
    auto *label = new DSLabel(text);
    label->setDSFont(font);
    label->setColor(color);
    label->setElide(Qt::ElideRight);
    return label;
}

} // namespace

std::optional<AISessionDetailPending> sessionDetailPending(const AgentAskCenter &center, const QString &sessionID)
{
    if (sessionID.isEmpty())
        return std::nullopt;
    for (const AgentAskCenter::Pending &p : center.pending())
        if (p.request.session == sessionID)
            return AISessionDetailPending{p.id, p.content.title};
    return std::nullopt;
}

AISessionDetailModel AISessionDetailModel::make(const std::optional<AgentTimeline::Session> &session,
                                               const QHash<QString, SessionSteps> &steps,
                                               const AgentAskCenter *center,
                                               const std::optional<QString> &lastMessage, bool hasIndexer)
{
    AISessionDetailModel m;
    m.session = session;
    if (session) {
        const auto feed = steps.constFind(session->id);
        if (feed != steps.constEnd())
            m.steps = *feed;
        if (center)
            m.pending = sessionDetailPending(*center, session->id);
    }
    m.lastMessage = lastMessage;
    m.transcriptAvailable = hasIndexer;
    m.clock = {QTimeZone::systemTimeZone(), ClockFormat::systemUses24Hour()};
    return m;
}

AISessionDetailView::AISessionDetailView(PanelFocusState *focus, QWidget *parent)
    : QWidget(parent), m_focus(focus),
      m_token(QStringLiteral("ai.detail.") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    m_root = new QVBoxLayout(this);
    m_root->setContentsMargins(0, 0, 0, 0);
    m_root->setSpacing(0);
    rebuild();
}

AISessionDetailView::~AISessionDetailView()
{
    // Leaving without a hide (the host drops the page) still lets go of the steps.
    if (m_viewing)
        emit stepViewerChanged(m_token, false);
}

void AISessionDetailView::setModel(const AISessionDetailModel &model)
{
    m_model = model;
    rebuild();
    if (m_viewing)
        reportHeight();
}

void AISessionDetailView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_viewing) {
        m_viewing = true;
        emit stepViewerChanged(m_token, true);
    }
    reportHeight();
}

void AISessionDetailView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_viewing) {
        m_viewing = false;
        emit stepViewerChanged(m_token, false);
    }
}

void AISessionDetailView::reportHeight()
{
    const int value = reportedHeight();
    if (m_reported == value)
        return;
    m_reported = value;
    emit heightChanged(value);
}

void AISessionDetailView::rebuild()
{
    // A button's own click can lead here (the module publishes at once).
    retireLater(m_content);
    m_facts = m_status = m_message = m_placeholder = nullptr;
    m_actionRow = nullptr;
    m_buttons.clear();
    m_rowLines.clear();

    const std::optional<AgentTimeline::Session> &session = m_model.session;
    m_rows = session ? AISessionDetail::rows(*session, m_model.steps) : QList<AISessionDetail::Row>{};
    setFixedHeight(AISessionDetail::frameHeight(m_rows.size()));

    auto *content = new QWidget;
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);
    if (!session) {
        m_placeholder = sessionDetailLabel(AISessionDetail::missingText, DS::Font::caption, DS::Color::secondary);
        stack->addWidget(m_placeholder, 0, Qt::AlignLeft | Qt::AlignTop);
    } else {
        stack->addWidget(buildHeader(*session));
        stack->addWidget(buildActions(*session));
        stack->addWidget(buildRecent());
    }
    stack->addStretch(1);
    m_root->addWidget(content);
    m_content = content;
}

QWidget *AISessionDetailView::buildHeader(const AgentTimeline::Session &session)
{
    const AISessionDetail::Header header = AISessionDetail::header(session, m_model.steps, m_model.clock);
    auto *line = new QWidget;
    line->setFixedHeight(20);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    m_facts = sessionDetailLabel(header.facts, DS::Font::caption, DS::Color::secondary);
    m_facts->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(m_facts, 1);
    row->addSpacing(8);
    m_status = sessionDetailLabel(header.status, DS::Font::footnote, sessionDetailHeaderColor(header.tone));
    m_status->setTabularDigits(true);
    m_status->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(m_status);
    HeroMatch::attach(m_status, HeroID::element(QStringLiteral("ai.session.") + session.id, QStringLiteral("status")),
                      1.0, QPointF(1, 0.5));
    return line;
}

QWidget *AISessionDetailView::buildActions(const AgentTimeline::Session &session)
{
    const std::optional<QString> pendingTitle =
        m_model.pending ? std::optional<QString>(m_model.pending->title) : std::nullopt;
    m_actionRow = new QWidget;
    m_actionRow->setFixedHeight(28);
    m_actionRow->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_actionRow, &QWidget::customContextMenuRequested, this, [this, w = m_actionRow](const QPoint &at) {
        if (m_model.session)
            emit contextMenuRequested(*m_model.session, w->mapToGlobal(at));
    });
    auto *row = new QHBoxLayout(m_actionRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (const AISessionDetail::Action &action : AISessionDetail::actions(session, pendingTitle)) {
        const DSPressStyle style = action.primary ? DSPressStyle::primary(DS::Color::accentFill, 28, false)
                                                  : DSPressStyle::of(DSPressStyle::Kind::secondary, 28, false);
        auto *button = new DSButton(action.title, action.symbol, style,
                                    [this, kind = action.kind] { runAction(kind, false); });
        button->setObjectName(action.focusID.value_or(QStringLiteral("ai.detail.answer")));
        if (!action.tooltip.isEmpty())
            button->setToolTip(action.tooltip);
        row->addWidget(button, 0, Qt::AlignVCenter);
        m_buttons.append(button);
        if (m_focus && action.focusID) {
            PanelFocusable::Actions a;
            a.activate = [this, kind = action.kind] { runAction(kind, true); };
            new PanelFocusable(button, *action.focusID, HomeCanvas::Slot{action.focusColumn, 0, 1, 1}, 14,
                               action.title, a, *m_focus);
        }
    }
    row->addStretch(1);
    if (m_model.lastMessage) {
        m_message = sessionDetailLabel(*m_model.lastMessage, DS::Font::footnote, DS::Color::secondary);
        row->addWidget(m_message, 0, Qt::AlignVCenter);
    }
    return m_actionRow;
}

QWidget *AISessionDetailView::buildRecent()
{
    auto *card = new GroupCard;
    QVBoxLayout *rows = card->rows();
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, 0, 0);

    auto *heading = new QWidget;
    heading->setFixedHeight(26);
    DS::setHeader(heading);
    heading->setAccessibleName(QStringLiteral("RECENT"));
    auto *headingRow = new QHBoxLayout(heading);
    headingRow->setContentsMargins(12, 8, 12, 4);
    headingRow->setSpacing(0);
    headingRow->addWidget(
        sessionDetailLabel(QStringLiteral("RECENT"), DS::tracked(DS::Font::eyebrow, 0.4), DS::Color::secondary));
    headingRow->addStretch(1);
    rows->addWidget(heading);

    if (m_rows.isEmpty()) {
        rows->addWidget(new RowSeparator(0));
        auto *line = new QWidget;
        line->setFixedHeight(36);
        auto *lineRow = new QHBoxLayout(line);
        lineRow->setContentsMargins(12, 0, 12, 0);
        m_placeholder = sessionDetailLabel(AISessionDetail::emptyRowsText, DS::Font::caption, DS::Color::secondary);
        lineRow->addWidget(m_placeholder, 1);
        rows->addWidget(line);
    }
    for (const AISessionDetail::Row &r : std::as_const(m_rows)) {
        rows->addWidget(new RowSeparator(0));
        auto *line = new QWidget;
        line->setObjectName(QStringLiteral("ai.detail.recent.") + QString::number(r.index));
        line->setFixedHeight(36);
        auto *lineRow = new QHBoxLayout(line);
        lineRow->setContentsMargins(12, 0, 12, 0);
        lineRow->setSpacing(10);
        const QString time = ClockFormat::time(r.at, m_model.clock.zone, m_model.clock.uses24Hour);
        auto *clock = sessionDetailLabel(time, DS::Font::captionMono, DS::Color::secondary);
        clock->setFixedWidth(40);
        lineRow->addWidget(clock);
        auto *symbol = new DSSymbol(r.symbol);
        symbol->setDSFont(DS::Font::symbolSmall);
        symbol->setColor(sessionDetailToneColor(r.tone));
        symbol->setFixedWidth(16);
        lineRow->addWidget(symbol);
        auto *title = sessionDetailLabel(
            r.title, DS::Font::body,
            r.tone == AISessionDetail::Row::Tone::failed ? DS::Color::errorLabel : DS::Color::primary);
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        lineRow->addWidget(title, 1);
        // Read out as one element.
        line->setAccessibleName(time + QStringLiteral(", ") + r.title);
        for (QWidget *child : {static_cast<QWidget *>(clock), static_cast<QWidget *>(symbol),
                               static_cast<QWidget *>(title)})
            child->setAccessibleName(QString());
        if (m_focus) {
            // The rows are there to be read: focus shows them, activating does nothing.
            new PanelFocusable(line, line->objectName(), HomeCanvas::Slot{0, r.index + 1, 3, 1}, 12, r.title, {},
                               *m_focus);
        }
        rows->addWidget(line);
        m_rowLines.append(line);
    }
    return card;
}

void AISessionDetailView::runAction(AISessionDetail::Action::Kind kind, bool fromKeyboard)
{
    if (!m_model.session)
        return;
    const AgentTimeline::Session session = *m_model.session;
    using K = AISessionDetail::Action::Kind;
    switch (kind) {
    case K::answer:
        if (m_model.pending)
            emit answerRequested(m_model.pending->id);
        break;
    case K::openTerminal: emit openTerminalRequested(session, fromKeyboard); break;
    case K::copyResume: emit copyResumeRequested(session.agent, session.id, session.path); break;
    case K::showTranscript:
        if (m_model.transcriptAvailable)
            emit transcriptRequested(session.id);
        break;
    }
}

void registerAISessionDetailSnapshots()
{
    using State = AgentTimeline::State;
    const QDateTime base = QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc());
    auto at = [base](int minutes) { return base.addSecs(minutes * 60); };
    auto session = [](QList<AgentTimeline::Step> steps) {
        AgentTimeline::Session s;
        s.id = QStringLiteral("0b7c1f3e-2a4d-4e5f-8a9b-1c2d3e4f5a6b");
        s.agent = QStringLiteral("Claude Code");
        s.project = QStringLiteral("api-gateway");
        s.branch = QStringLiteral("feature/rate-limits");
        s.path = QStringLiteral("/home/dev/code/api-gateway");
        s.steps = std::move(steps);
        return s;
    };
    auto feed = [at] {
        SessionSteps f;
        f.steps = {
            AgentStep{AgentStepKind::read, QStringLiteral("RateLimiter.swift"), at(2), QStringLiteral("t1"), {}},
            AgentStep{AgentStepKind::search, QStringLiteral("bucket"), at(3), QStringLiteral("t2"), {}},
            AgentStep{AgentStepKind::edit, QStringLiteral("RateLimiter.swift"), at(6), QStringLiteral("t3"), {}},
            AgentStep{AgentStepKind::command, QStringLiteral("swift test"), at(9), QStringLiteral("t4"), true},
            AgentStep{AgentStepKind::edit, QStringLiteral("Bucket.swift"), at(11), QStringLiteral("t5"), {}},
        };
        f.contextTokens = 84000;
        f.contextWindow = 200000;
        f.model = QStringLiteral("claude-sonnet-4-5");
        return f;
    };
    auto page = [](const AISessionDetailModel &model) {
        auto *w = new QWidget;
        auto *v = new QVBoxLayout(w);
        v->setContentsMargins(12, 12, 12, 12);
        auto *view = new AISessionDetailView;
        view->setModel(model);
        v->addWidget(view);
        v->addStretch(1);
        return w;
    };
    const AgentRowModel::Clock clock{QTimeZone::utc(), true};

    SnapshotCatalogue::add({QStringLiteral("ai/detail-working"), QSize(680, 344), [=] {
                                AISessionDetailModel m;
                                m.session = session({{State::working, at(0)}});
                                m.steps = feed();
                                m.clock = clock;
                                return page(m);
                            }, {}});
    SnapshotCatalogue::add({QStringLiteral("ai/detail-waiting"), QSize(680, 344), [=] {
                                AISessionDetailModel m;
                                m.session = session({{State::working, at(0)}, {State::needsYou, at(12)}});
                                SessionSteps f = feed();
                                const AgentStep asked{AgentStepKind::command, QStringLiteral("rm -rf .build"), at(12),
                                                      QStringLiteral("t6"), {}};
                                f.steps.append(asked);
                                f.pending = {asked};
                                m.steps = f;
                                m.pending = AISessionDetailPending{QStringLiteral("r1"),
                                                                   QStringLiteral("Run rm -rf .build?")};
                                m.clock = clock;
                                return page(m);
                            }, {}});
    SnapshotCatalogue::add({QStringLiteral("ai/detail-finished"), QSize(680, 233), [=] {
                                AISessionDetailModel m;
                                m.session = session({{State::working, at(0)},
                                                     {State::needsYou, at(4)},
                                                     {State::working, at(5)},
                                                     {State::finished, at(14)}});
                                m.session->agent = QStringLiteral("Codex");
                                m.session->id = QStringLiteral("history-only");
                                m.lastMessage = QStringLiteral("Copied the resume command");
                                m.clock = clock;
                                return page(m);
                            }, {}});
    SnapshotCatalogue::add({QStringLiteral("ai/detail-empty"), QSize(680, 159), [=] {
                                AISessionDetailModel m;
                                m.session = session({});
                                m.clock = clock;
                                return page(m);
                            }, {}});
    SnapshotCatalogue::add({QStringLiteral("ai/detail-missing"), QSize(680, 159), [=] {
                                AISessionDetailModel m;
                                m.clock = clock;
                                return page(m);
                            }, {}});
}

} // namespace quendle
