#include "Wembrel/panel/AdaptiveSections.h"

#include "DesignSystem/controls/AdaptivePill.h"
#include "DesignSystem/tokens/AnimatedValue.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSMotion.h"
#include "Wembrel/app/ModuleRegistry.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "WembrelCore/health/FeatureHealth.h"
#include "WembrelCore/media/MediaKeys.h"
#include "WembrelCore/panel/AdaptiveSectionLayout.h"
#include "WembrelCore/panel/SurfaceSection.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quendle {

namespace RuntimeAdaptive {

bool isLive(const QString &moduleID, const FeatureHealth &health, SettingsStore &settings,
            const ModuleRegistry &registry)
{
    return !health.issues().contains(moduleID) && settings.moduleEnabled(moduleID) &&
           registry.module(moduleID) != nullptr;
}

void registerMeasurers(NotchModel &model)
{
    QPointer<NotchModel> weak(&model);
    // No Dev Servers module of its own class here: the section is off.
    model.adaptiveSections.insert(SurfaceSection::runtime, [weak](double) -> std::optional<double> {
        if (!weak)
            return std::nullopt;
        return RuntimeAdaptive::layout({}).height();
    });
    model.adaptiveDetails.insert(QStringLiteral("runtime.detail"), [weak](double) -> std::optional<double> {
        if (!weak)
            return std::nullopt;
        return RuntimeAdaptive::offHeight;
    });
    model.adaptiveDetails.insert(QStringLiteral("media"), [weak](double) -> std::optional<double> {
        if (!weak)
            return std::nullopt;
        return mediaDetailHeight(weak->settings().value(Keys::mediaSize));
    });
}

} // namespace RuntimeAdaptive

// --- pill row ---

AdaptivePillRow::AdaptivePillRow(NotchModel &model, const std::optional<AdaptiveFlatLayout::Pill> &pill,
                                 AdaptiveListID list, const HomeCanvas::Slot &slot,
                                 const std::optional<QString> &fallbackFocus, const std::optional<QString> &title,
                                 QWidget *parent)
    : QWidget(parent), m_model(&model), m_list(list), m_fallback(fallbackFocus),
      m_row(AdaptiveSectionPill::row(pill, list, title))
{
    if (m_row.empty) {
        setFixedHeight(0);
        return;
    }
    setFixedHeight(int(AdaptiveSectionPill::height));
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(int(AdaptiveSectionPill::spacing));
    if (m_row.pill) {
        m_pill = new AdaptivePill(*pill, title, [this] { toggle(); }, this);
        line->addWidget(m_pill, 0, Qt::AlignVCenter);
        PanelFocusable::Actions actions;
        actions.activate = [this] { toggle(); };
        m_focusable = new PanelFocusable(m_pill, m_row.focusID, slot, AdaptiveSectionPill::focusRadius,
                                         m_row.focusLabel, actions, model.focus());
    }
    if (m_row.note) {
        m_note = new AdaptivePillNote(*m_row.note, this);
        line->addWidget(m_note, 0, Qt::AlignVCenter);
    }
    line->addStretch(1);
}

AdaptivePillRow::~AdaptivePillRow()
{
    leaveFocus();
}

void AdaptivePillRow::toggle()
{
    if (!m_model)
        return;
    const AdaptiveListID list = m_list;
    NotchModel *model = m_model;
    model->withAnimation(model->animation(MotionPreset::disclose), [model, list] { model->toggleDisclosure(list); });
}

void AdaptivePillRow::leaveFocus()
{
    if (!m_model || !m_row.pill)
        return;
    PanelFocusState &focus = m_model->focus();
    if (focus.id() == m_row.focusID)
        focus.setId(AdaptiveSectionPill::focusAfterRemoval(focus.id(), m_list, m_fallback));
}

void AdaptivePillRow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    leaveFocus();
}

// --- scrolling rows ---

AdaptiveRows::AdaptiveRows(AdaptiveListID list, bool scrolls, double viewport, QWidget *content, QWidget *parent)
    : QWidget(parent)
{
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    if (!scrolls) {
        stack->addWidget(content);
        return;
    }
    m_scroller = new QScrollArea(this);
    m_scroller->setObjectName(AdaptiveSectionPill::focusID(list));
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setWidgetResizable(true);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setStyleSheet(QStringLiteral("background: transparent;"));
    m_scroller->setWidget(content);
    m_scroller->setFixedHeight(int(std::max(0.0, viewport)));
    stack->addWidget(m_scroller);
}

// --- row transition ---

namespace AdaptiveRowTransition {

namespace {

// Runs the transition from `from` (0 = the transition's start, 1 = in place) to `to`.
void adaptiveRowRun(QWidget *row, double from, double to, std::function<void()> done)
{
    const bool reduce = DSEnvironment::flag(row, DSEnvironment::reduceMotion);
    const AdaptiveSectionPill::RowTransition t = AdaptiveSectionPill::rowTransition(reduce);
    auto *effect = new QGraphicsOpacityEffect(row);
    row->setGraphicsEffect(effect);
    const QPoint home = row->pos();
    auto *value = new AnimatedValue(from, row);
    const auto apply = [row, effect, t, home](double v) {
        effect->setOpacity(t.fades ? v : 1.0);
        row->move(home.x(), int(std::lround(home.y() + t.offsetY * (1 - v))));
    };
    apply(from);
    QObject::connect(value, &AnimatedValue::valueChanged, row, apply);
    QPointer<QWidget> guard(row);
    QObject::connect(value, &AnimatedValue::valueChanged, row, [guard, value, to, home, done](double v) {
        if (v != to || !guard)
            return;
        guard->setGraphicsEffect(nullptr);
        guard->move(home);
        value->deleteLater();
        if (done)
            done();
    });
    value->setTarget(to, DS::Motion::current(MotionPreset::navigate, reduce));
}

} // namespace

void appear(QWidget *row, bool animated)
{
    row->show();
    if (animated)
        adaptiveRowRun(row, 0, 1, {});
}

void disappear(QWidget *row, bool animated, std::function<void()> done)
{
    QPointer<QWidget> guard(row);
    const auto finish = [guard, done] {
        if (guard)
            guard->hide();
        if (done)
            done();
    };
    if (!animated) {
        finish();
        return;
    }
    adaptiveRowRun(row, 1, 0, finish);
}

} // namespace AdaptiveRowTransition

// --- chip lines ---

ChipLines::ChipLines(const QList<QList<int>> &lines, double spacing, const std::function<QWidget *(int)> &chip,
                     QWidget *parent)
    : QWidget(parent)
{
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(int(spacing));
    for (const QList<int> &indices : lines) {
        auto *line = new QHBoxLayout;
        line->setSpacing(int(spacing));
        for (const int index : indices)
            if (QWidget *w = chip(index))
                line->addWidget(w, 0, Qt::AlignVCenter);
        line->addStretch(1);
        stack->addLayout(line, 0);
    }
}

} // namespace quendle
