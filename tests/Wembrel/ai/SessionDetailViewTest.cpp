#include "Wembrel/ai/SessionDetailView.h"

#include "Wembrel/panel/PanelFocusState.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

using namespace quendle;
using State = AgentTimeline::State;

namespace {

QDateTime detailViewAt(int minutes)
{
    return QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc()).addSecs(minutes * 60);
}

AISessionDetailModel detailViewModel(QList<AgentTimeline::Step> steps)
{
    AgentTimeline::Session s;
    s.id = QStringLiteral("0b7c1f3e-2a4d-4e5f-8a9b-1c2d3e4f5a6b");
    s.agent = QStringLiteral("Claude Code");
    s.project = QStringLiteral("api");
    s.branch = QStringLiteral("feature/a-very-long-branch-name-that-cannot-possibly-fit-in-the-header-line");
    s.path = QStringLiteral("/home/u/api");
    s.steps = std::move(steps);
    AISessionDetailModel m;
    m.session = s;
    m.clock = {QTimeZone::utc(), true};
    return m;
}

QStringList detailViewTitles(const AISessionDetailView &view)
{
    QStringList out;
    for (DSButton *b : view.buttons())
        out << b->title();
    return out;
}

} // namespace

TEST(AISessionDetailView, WorkingSessionLaysOutHeaderActionsAndRows)
{
    PanelFocusState focus;
    AISessionDetailView view(&focus);
    AISessionDetailModel m = detailViewModel({{State::working, detailViewAt(0)}});
    SessionSteps feed;
    for (int i = 0; i < 9; ++i)
        feed.steps.append(AgentStep{i % 2 ? AgentStepKind::read : AgentStepKind::command, QString("f%1").arg(i),
                                    detailViewAt(i + 1), QString("t%1").arg(i), {}});
    m.steps = feed;
    view.setModel(m);
    view.resize(480, view.height());
    view.show();
    QApplication::processEvents();

    EXPECT_EQ(view.height(), 320); // six row slots
    EXPECT_EQ(view.reportedHeight(), 344);
    EXPECT_EQ(view.rowLines().size(), 6);
    EXPECT_EQ(view.rowLines()[0]->height(), 36);
    EXPECT_EQ(detailViewTitles(view), (QStringList{"Open Terminal", "Copy resume command", "Show transcript"}));
    EXPECT_EQ(view.buttons()[0]->height(), 28);
    EXPECT_EQ(view.actionRow()->height(), 28);
    EXPECT_EQ(view.factsLabel()->parentWidget()->height(), 20);

    // A long branch cuts the facts; the status keeps its full text.
    EXPECT_EQ(view.statusLabel()->text(), "Working since 10:00");
    EXPECT_EQ(view.statusLabel()->shownText(), view.statusLabel()->text());
    EXPECT_NE(view.factsLabel()->shownText(), view.factsLabel()->text());
    EXPECT_LE(view.factsLabel()->geometry().right(), view.statusLabel()->geometry().left());

    // Rows sit below each other and are focus rows 1 to 6 spanning three columns.
    const PanelFocusable *first = PanelFocusable::of(view.rowLines()[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->entry().item.id, "ai.detail.recent.0");
    EXPECT_EQ(first->entry().item.slot, (HomeCanvas::Slot{0, 1, 3, 1}));
    EXPECT_EQ(PanelFocusable::of(view.rowLines()[5])->entry().item.slot.row, 6);
    EXPECT_EQ(PanelFocusable::of(view.buttons()[2])->entry().item,
              (PanelFocus::Item{"ai.detail.transcript", {2, 0, 1, 1}}));
}

TEST(AISessionDetailView, ActionsEmitWhatTheHostRuns)
{
    PanelFocusState focus;
    AISessionDetailView view(&focus);
    AISessionDetailModel m = detailViewModel({{State::working, detailViewAt(0)}, {State::needsYou, detailViewAt(3)}});
    m.pending = AISessionDetailPending{"req-1", "Run npm test?"};
    view.setModel(m);
    view.show();

    QStringList log;
    QObject::connect(&view, &AISessionDetailView::answerRequested, [&](const QString &id) { log << "answer " + id; });
    QObject::connect(&view, &AISessionDetailView::openTerminalRequested,
                     [&](const AgentTimeline::Session &s, bool again) { log << QString("open %1 %2").arg(s.project).arg(again); });
    QObject::connect(&view, &AISessionDetailView::copyResumeRequested,
                     [&](const QString &agent, const QString &, const std::optional<QString> &folder) {
                         log << "copy " + agent + " " + folder.value_or("-");
                     });
    QObject::connect(&view, &AISessionDetailView::transcriptRequested, [&](const QString &) { log << "transcript"; });

    ASSERT_EQ(detailViewTitles(view),
              (QStringList{"Answer", "Open Terminal", "Copy resume command", "Show transcript"}));
    EXPECT_EQ(view.buttons()[0]->toolTip(), "Run npm test?");
    EXPECT_FALSE(PanelFocusable::of(view.buttons()[0])); // "Answer" is not a focus item
    EXPECT_EQ(view.buttons()[1]->pressStyle().kind, DSPressStyle::Kind::secondary);
    for (DSButton *b : view.buttons())
        b->click();
    PanelFocusable::of(view.buttons()[1])->entry().activate();
    EXPECT_EQ(log, (QStringList{"answer req-1", "open api 0", "copy Claude Code /home/u/api", "transcript", "open api 1"}));

    // Answered elsewhere: the button goes and "Open Terminal" is the primary again.
    m.pending.reset();
    m.transcriptAvailable = false; // module stopped
    view.setModel(m);
    ASSERT_EQ(detailViewTitles(view), (QStringList{"Open Terminal", "Copy resume command", "Show transcript"}));
    EXPECT_EQ(view.buttons()[0]->pressStyle().kind, DSPressStyle::Kind::primary);
    log.clear();
    view.buttons()[2]->click();
    EXPECT_TRUE(log.isEmpty());
}

TEST(AISessionDetailView, StepViewerTokenAndHeightReports)
{
    QList<std::pair<QString, bool>> viewers;
    QList<int> heights;
    auto view = std::make_unique<AISessionDetailView>();
    AISessionDetailView other;
    EXPECT_TRUE(view->token().startsWith("ai.detail."));
    EXPECT_NE(view->token(), other.token());
    const QString token = view->token();
    QObject::connect(view.get(), &AISessionDetailView::stepViewerChanged,
                     [&](const QString &t, bool on) { viewers.append({t, on}); });
    QObject::connect(view.get(), &AISessionDetailView::heightChanged, [&](int h) { heights << h; });

    view->setModel({}); // nothing selected
    EXPECT_TRUE(heights.isEmpty()); // not shown yet
    view->show();
    EXPECT_EQ(view->placeholderLabel()->text(), "This session is no longer listed.");
    EXPECT_EQ(view->height(), 135);

    AISessionDetailModel m = detailViewModel({{State::working, detailViewAt(0)}, {State::finished, detailViewAt(9)}});
    view->setModel(m);
    view->setModel(m); // same height: no second report
    m.lastMessage = QStringLiteral("Copied the resume command");
    view->setModel(m);
    EXPECT_EQ(view->messageLabel()->text(), "Copied the resume command");
    view->hide();
    view->show();
    view.reset(); // dropped while shown still lets go

    EXPECT_EQ(heights, (QList<int>{159, 196}));
    EXPECT_EQ(viewers, (QList<std::pair<QString, bool>>{{token, true}, {token, false}, {token, true}, {token, false}}));
}

TEST(AISessionDetailView, SessionWithoutStepsShowsThePlaceholderRow)
{
    AISessionDetailView view;
    view.setModel(detailViewModel({}));
    view.show();
    EXPECT_TRUE(view.rowLines().isEmpty());
    ASSERT_TRUE(view.placeholderLabel());
    EXPECT_EQ(view.placeholderLabel()->text(), "Its steps show here while it works.");
    EXPECT_EQ(view.placeholderLabel()->parentWidget()->height(), 36);
    EXPECT_EQ(view.height(), 135);
}

TEST(AISessionDetailView, ModelTakesTheShownSessionsFeedOnly)
{
    const AISessionDetailModel shown = detailViewModel({{State::working, detailViewAt(0)}});
    SessionSteps mine;
    mine.model = QStringLiteral("claude-opus-4-1");
    QHash<QString, SessionSteps> steps{{shown.session->id, mine}, {QStringLiteral("other"), SessionSteps{}}};
    const auto m = AISessionDetailModel::make(shown.session, steps, nullptr, QStringLiteral("Transcript not found"), false);
    EXPECT_EQ(m.steps, mine);
    EXPECT_FALSE(m.pending);
    EXPECT_EQ(m.lastMessage, QStringLiteral("Transcript not found"));
    EXPECT_FALSE(m.transcriptAvailable);

    steps.remove(shown.session->id);
    EXPECT_FALSE(AISessionDetailModel::make(shown.session, steps, nullptr, std::nullopt, true).steps);
    EXPECT_FALSE(AISessionDetailModel::make(std::nullopt, steps, nullptr, std::nullopt, true).steps);
}
