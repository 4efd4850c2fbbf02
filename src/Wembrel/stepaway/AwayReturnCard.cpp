#include "Wembrel/stepaway/AwayReturnCard.h"

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/GroupCard.h"
#include "DesignSystem/forms/ClipKindViews.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelScrollArea.h"
#include "Wembrel/stepaway/AwayController.h"
#include "Wembrel/stepaway/StepAwayTile.h"
#include "WembrelCore/timers/ClockFormat.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTimeZone>
#include <QVBoxLayout>

#include <cmath>

namespace quendle {

namespace {

DSLabel *awayReturnLabel(const QString &text, const QFont &font, const QColor &color)
{
    auto *label = new DSLabel(text);
    label->setDSFont(font);
    label->setColor(color);
    return label;
}

QWidget *awayReturnRow(const AwayReturnCardPlan::Row &row)
{
    auto *content = new QWidget;
    auto *line = new QHBoxLayout(content);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    line->addWidget(new StepAwayTile(row.symbol), 0, Qt::AlignVCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto *first = new QHBoxLayout;
    first->setSpacing(8);
    first->addWidget(awayReturnLabel(row.title, DS::Font::headline.font(), DS::Color::primary), 0, Qt::AlignVCenter);
    if (row.sent)
        first->addWidget(new DSKindBadge(AwayReturnCardPlan::sentBadge, DS::Color::warn), 0, Qt::AlignVCenter);
    first->addStretch(1);
    texts->addLayout(first);
    if (!row.sub.isEmpty())
        texts->addWidget(awayReturnLabel(row.sub, DS::Font::footnote.font(), DS::Color::secondary));
    line->addLayout(texts, 1);
    line->addSpacing(8);
    line->addWidget(awayReturnLabel(row.time, DS::Font::captionMono.font(), DS::Color::secondary), 0,
                    Qt::AlignVCenter);

    // The row's content takes the full width so the time sits at the trailing edge.
    auto *groupRow = new GroupRow(AwayReturnCardPlan::rowHeight, nullptr);
    auto *rowLayout = static_cast<QBoxLayout *>(groupRow->layout());
    rowLayout->insertWidget(0, content, 1);
    rowLayout->setStretch(1, 0);
    groupRow->setObjectName(QStringLiteral("awayReturnRow.") + QString::number(row.id));
    groupRow->setFixedHeight(int(AwayReturnCardPlan::rowHeight));
    QStringList spoken{row.title};
    if (row.sent)
        spoken << AwayReturnCardPlan::sentBadge;
    if (!row.sub.isEmpty())
        spoken << row.sub;
    spoken << row.time;
    groupRow->setAccessibleName(spoken.join(QStringLiteral(", ")));
    return groupRow;
}

} // namespace

AwayReturnCard::AwayReturnCard(AwayController *away, NotchModel &model, NotchScheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_away(away), m_model(model), m_scheduler(scheduler)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    if (away) {
        m_timeline = away->lastReturn();
        connect(away, &AwayController::lastReturnChanged, this, [this] {
            if (m_away)
                setTimeline(m_away->lastReturn());
        });
    }
    connect(&model, &NotchModel::metricsChanged, this, &AwayReturnCard::refresh);
    connect(&model, &NotchModel::panelSizeChanged, this, &AwayReturnCard::refresh);
    connect(&model, &NotchModel::adaptiveRevisionChanged, this, &AwayReturnCard::refresh);
    refresh();
}

void AwayReturnCard::setTimeline(const AwayTimeline &timeline)
{
    m_timeline = timeline;
    m_built = false;
    refresh();
}

void AwayReturnCard::refresh()
{
    const double budget =
        AwayReturnCardPlan::budget(m_model.adaptiveLimit(), m_model.metrics().notchSize.height());
    AwayReturnCardPlan::Plan next = AwayReturnCardPlan::make(m_timeline, budget, QTimeZone::systemTimeZone(),
                                                             ClockFormat::systemUses24Hour());
    const bool heightChanged = next.layout.height != m_plan.layout.height;
    if (m_built && next.rows == m_plan.rows && next.caption == m_plan.caption && next.layout == m_plan.layout)
        return;
    m_plan = std::move(next);
    rebuild();
    if (heightChanged && isVisible())
        m_model.adaptiveContentChanged();
}

void AwayReturnCard::rebuild()
{
    m_built = true;
    delete m_body;
    m_scroll = nullptr;
    m_body = new QWidget;
    m_body->setFixedHeight(int(std::ceil(m_plan.pageHeight)));
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto *caption = awayReturnLabel(m_plan.caption, DS::Font::caption.font(), DS::Color::secondary);
    caption->setObjectName(QStringLiteral("awayReturnCaption"));
    caption->setFixedHeight(16);
    column->addWidget(caption);

    auto *card = new GroupCard;
    for (const AwayReturnCardPlan::Row &row : std::as_const(m_plan.rows)) {
        if (row.separatorAbove)
            card->addRow(new RowSeparator(AwayReturnCardPlan::separatorInset));
        card->addRow(awayReturnRow(row));
    }
    if (m_plan.layout.scrolls) {
        m_scroll = new PanelScrollArea(AwayReturnCardPlan::scrollKey, m_model, false, 0, card, m_scheduler);
        m_scroll->setFixedHeight(int(m_plan.scrollHeight()));
        column->addWidget(m_scroll);
    } else {
        column->addWidget(card);
    }
    column->addStretch(1);
    layout()->addWidget(m_body);
    updateGeometry();
}

QSize AwayReturnCard::sizeHint() const
{
    return QSize(QWidget::sizeHint().width(), int(std::ceil(m_plan.pageHeight)));
}

void AwayReturnCard::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_model.adaptiveContentChanged();
}

} // namespace quendle
