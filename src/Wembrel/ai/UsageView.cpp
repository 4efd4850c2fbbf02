#include "Wembrel/ai/UsageView.h"

#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSegmented.h"
#include "DesignSystem/controls/Heatmap.h"
#include "DesignSystem/controls/HoverCardCenter.h"
#include "DesignSystem/gauges/DataDisplay.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSMeasure.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLayoutItem>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace quendle {

namespace {

// Card chrome of both usage cards: themed surface with a hairline inside the edge.
class UsageViewCard : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double r = DS::Radius::card;
        p.setPen(QPen(DS::Color::cardStroke.black, 1));
        p.setBrush(DS::Color::card.black);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r, r);
    }
};

const QList<QColor> &usageViewRamp()
{
    static const QList<QColor> ramp = [] {
        auto at = [](double alpha) {
            QColor c = DS::Color::Source::claude;
            c.setAlphaF(float(alpha));
            return c;
        };
        return QList<QColor>{DS::Color::heatEmpty, at(0.3), at(0.5), at(0.75), DS::Color::Source::claude};
    }();
    return ramp;
}

DSLabel *usageViewLabel(const QString &text, const QFont &font, const QColor &color)
{
    auto *label = new DSLabel(text);
    label->setDSFont(font);
    label->setColor(color);
    label->setElide(Qt::ElideRight);
    return label;
}

void usageViewClear(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        else if (QLayout *inner = item->layout())
            usageViewClear(inner);
        delete item;
    }
}

} // namespace

AIUsageView::AIUsageView(const AIUsageSnapshot &snapshot, int range, PanelFocusState *focus,
                         HoverCardCenter *hoverCards, QWidget *parent)
    : QWidget(parent), m_snapshot(snapshot), m_range(qBound(0, range, 2)), m_focus(focus), m_hoverCards(hoverCards)
{
    setFixedHeight(viewHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);

    m_heatCard = new UsageViewCard;
    m_heatCard->setObjectName(QStringLiteral("ai.heatmap"));
    m_heatCard->setAccessibleName(QStringLiteral("Usage by weekday and hour"));
    m_heatColumn = new QVBoxLayout(m_heatCard);
    m_heatColumn->setContentsMargins(12, 12, 12, 12);
    m_heatColumn->setSpacing(6);

    m_totalsCard = new UsageViewCard;
    m_totalsCard->setObjectName(QStringLiteral("ai.range"));
    m_totalsCard->setAccessibleName(QStringLiteral("Usage range"));
    m_totalsColumn = new QVBoxLayout(m_totalsCard);
    m_totalsColumn->setContentsMargins(12, 12, 12, 12);
    m_totalsColumn->setSpacing(8);

    row->addWidget(m_heatCard, 0, Qt::AlignTop);
    row->addWidget(m_totalsCard, 1);
    m_heatCard->setFixedHeight(viewHeight);
    m_totalsCard->setFixedHeight(viewHeight);

    if (m_focus) {
        new PanelFocusable(m_heatCard, QStringLiteral("ai.heatmap"), HomeCanvas::Slot{0, 2, 1, 1}, DS::Radius::card,
                           QStringLiteral("Usage by weekday and hour"), {}, *m_focus);
        PanelFocusable::Actions actions;
        QPointer<AIUsageView> self(this);
        actions.activate = [self] {
            if (self)
                self->advanceRange();
        };
        new PanelFocusable(m_totalsCard, QStringLiteral("ai.range"), HomeCanvas::Slot{1, 2, 1, 1}, DS::Radius::card,
                           QStringLiteral("Usage range"), actions, *m_focus);
    }
    rebuild();
}

HoverCardCenter &AIUsageView::hoverCards() const
{
    return m_hoverCards ? *m_hoverCards : HoverCardCenter::shared();
}

void AIUsageView::setSnapshot(const AIUsageSnapshot &snapshot)
{
    if (snapshot == m_snapshot)
        return;
    m_snapshot = snapshot;
    rebuild();
}

void AIUsageView::setRange(int range)
{
    range = qBound(0, range, 2);
    if (range == m_range)
        return;
    m_range = range;
    rebuild();
}

void AIUsageView::setCell(const std::optional<AIUsageViewModel::CellRef> &cell)
{
    if (cell == m_cell)
        return;
    m_cell = cell;
    static const QString hoverID = QStringLiteral("ai.heat");
    if (!cell) {
        hoverCards().leave(hoverID);
    } else {
        const UsageHeatmap map = m_snapshot.heatmap.value_or(UsageHeatmap{});
        hoverCards().enter(hoverID, HoverCardContent(AIUsageViewModel::hoverTitle, {},
                                                     AIUsageViewModel::comparison(map, *cell)));
    }
    if (!m_heatmap) {
        rebuild();
        return;
    }
    // The grid stays under the pointer: only its selection, the title and the totals change.
    m_texts = AIUsageViewModel::evaluate(m_snapshot, m_range, m_cell);
    std::optional<Heatmap::Cell> selection;
    if (m_cell) {
        const auto found = m_snapshot.heatmap->cell(m_cell->day, m_cell->hour);
        selection = Heatmap::Cell{m_cell->day, m_cell->hour, found ? int(found->level) : 0};
    }
    if (m_heatmap->selection() != selection)
        m_heatmap->setSelection(selection);
    m_title->setText(m_texts.title);
    rebuildTotals();
}

void AIUsageView::rebuild()
{
    m_texts = AIUsageViewModel::evaluate(m_snapshot, m_range, m_cell);
    rebuildHeat();
    rebuildTotals();
}

void AIUsageView::rebuildHeat()
{
    usageViewClear(m_heatColumn);
    m_heatmap = nullptr;

    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    m_title = usageViewLabel(m_texts.title, DS::Font::headline, DS::Color::primary);
    m_title->setObjectName(QStringLiteral("title"));
    header->addWidget(m_title, 0, Qt::AlignVCenter);
    if (!m_texts.subtitle.isEmpty())
        header->addWidget(usageViewLabel(m_texts.subtitle, DS::Font::caption, DS::Color::secondary), 0,
                          Qt::AlignVCenter);
    header->addStretch(1);
    header->addSpacing(8);
    if (m_texts.showsHeatmap)
        header->addWidget(new HeatLegend(usageViewRamp()), 0, Qt::AlignVCenter);
    auto *headerBox = new QWidget;
    headerBox->setFixedHeight(16);
    headerBox->setLayout(header);
    header->setContentsMargins(0, 0, 0, 0);
    m_heatColumn->addWidget(headerBox);

    if (m_texts.showsHeatmap) {
        QList<Heatmap::Cell> cells;
        for (const UsageHeatmap::Cell &c : m_snapshot.heatmap->cells)
            cells.append(Heatmap::Cell{int(c.day), int(c.hour), int(c.level)});
        std::optional<Heatmap::Cell> selection;
        if (m_cell) {
            const auto found = m_snapshot.heatmap->cell(m_cell->day, m_cell->hour);
            selection = Heatmap::Cell{m_cell->day, m_cell->hour, found ? int(found->level) : 0};
        }
        m_heatmap = new Heatmap(cells, usageViewRamp(), AIUsageViewModel::weekdayLabels(), selection,
                                QStringLiteral("ai.heat"));
        m_heatmap->setAccessibleName(AIUsageViewModel::heatmapLabel);
        QPointer<AIUsageView> self(this);
        connect(m_heatmap, &Heatmap::selectionChanged, this, [self](const std::optional<Heatmap::Cell> &sel) {
            if (!self)
                return;
            // Rebuilding replaces the grid; do it after the grid's own signal has returned.
            std::optional<AIUsageViewModel::CellRef> next;
            if (sel)
                next = AIUsageViewModel::CellRef{sel->day, sel->hour};
            QMetaObject::invokeMethod(self, [self, next] {
                if (self)
                    self->setCell(next);
            }, Qt::QueuedConnection);
        });
        m_heatColumn->addWidget(m_heatmap, 0, Qt::AlignLeft | Qt::AlignTop);
        // Wide enough for the longest hour title, so hovering never resizes the card.
        const QFontMetrics metrics{QFont(DS::Font::headline)};
        const int longest = metrics.horizontalAdvance(QStringLiteral("Wednesday, 23:00\u201300:00"));
        const int title = metrics.horizontalAdvance(m_texts.title);
        const int header = headerBox->sizeHint().width() + std::max(0, longest - title) + 4;
        m_heatCard->setFixedWidth(std::max(m_heatmap->sizeHint().width(), header) + 24);
    } else {
        auto *empty = usageViewLabel(m_texts.emptyText, DS::Font::caption, DS::Color::secondary);
        empty->setObjectName(QStringLiteral("empty"));
        empty->setElide(Qt::ElideNone);
        m_heatColumn->addWidget(empty);
        m_heatCard->setMinimumWidth(0);
        m_heatCard->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    m_heatColumn->addStretch(1);
}

void AIUsageView::rebuildTotals()
{
    usageViewClear(m_totalsColumn);
    m_ranges = nullptr;
    if (m_texts.showsRanges) {
        QList<DSSegmented::Item> items;
        const QStringList titles = AIUsageViewModel::rangeTitles();
        for (int i = 0; i < titles.size(); ++i)
            items.append({i, titles.at(i)});
        m_ranges = new DSSegmented(items, m_range, DSSegmented::Style::subtle);
        QPointer<AIUsageView> self(this);
        connect(m_ranges, &DSSegmented::selectionChanged, this, [self](const QVariant &value) {
            const int next = value.toInt();
            QMetaObject::invokeMethod(self, [self, next] {
                if (self)
                    self->setRange(next);
            }, Qt::QueuedConnection);
        });
        m_totalsColumn->addWidget(m_ranges, 0, Qt::AlignLeft);
    } else {
        auto *label = new CardLabel(m_texts.cardLabel, std::nullopt, DS::Color::secondary);
        label->setFixedHeight(24);
        m_totalsColumn->addWidget(label, 0, Qt::AlignLeft);
    }
    QList<KeyValueList::Row> rows;
    for (const AIUsageViewModel::Row &r : m_texts.rows)
        rows.append({r.label, r.value});
    m_rows = new KeyValueList(rows);
    m_rows->setToolTip(m_texts.tooltip);
    m_totalsColumn->addWidget(m_rows);
    m_totalsColumn->addStretch(1);
}

namespace {

AIUsageSnapshot usageViewSample()
{
    AIUsageSnapshot s;
    s.today.sessions = 3;
    s.today.tokens.input = 182'000;
    s.today.tokens.cacheRead = 1'100'000;
    s.today.cost = 4.21;
    s.week.sessions = 19;
    s.week.tokens.input = 2'400'000;
    s.week.tokens.output = 310'000;
    s.week.tokens.cacheRead = 9'800'000;
    s.week.cost = 38.6;
    s.week.unpricedTokens = 12'000;
    s.month = s.week;
    s.month.sessions = 64;
    s.streak = 6;
    UsageHeatmap map;
    for (int day = 0; day < 7; ++day) {
        for (int hour = 0; hour < 24; ++hour) {
            const bool workday = day < 5 && hour >= 9 && hour <= 18;
            const qint64 tokens = workday ? (40'000 + 9'000 * ((day * 7 + hour * 3) % 11)) : (hour == 21 ? 15'000 : 0);
            const qint64 level = tokens == 0 ? 0 : tokens < 30'000 ? 1 : tokens < 70'000 ? 2 : tokens < 110'000 ? 3 : 4;
            map.cells.append({day, hour, tokens, tokens > 0 ? 1 + tokens / 60'000 : 0, double(tokens) * 0.00002, level});
            map.totalTokens += tokens;
        }
    }
    map.totalSessions = 64;
    map.busiest = QStringLiteral("Tue 14:00");
    s.heatmap = map;
    return s;
}

} // namespace

void registerAIUsageViewSnapshots()
{
    auto framed = [](AIUsageView *view) {
        auto *w = new QWidget;
        auto *v = new QVBoxLayout(w);
        v->setContentsMargins(10, 10, 10, 10);
        v->addWidget(view);
        return w;
    };
    SnapshotCatalogue::add({QStringLiteral("ai/usage"), QSize(640, 164),
                            [framed] { return framed(new AIUsageView(usageViewSample())); }, {}});
    SnapshotCatalogue::add({QStringLiteral("ai/usage-hour"), QSize(640, 164),
                            [framed] {
                                auto *view = new AIUsageView(usageViewSample());
                                view->setCell(AIUsageViewModel::CellRef{1, 14});
                                return framed(view);
                            },
                            {}});
    SnapshotCatalogue::add({QStringLiteral("ai/usage-empty"), QSize(640, 164),
                            [framed] { return framed(new AIUsageView(AIUsageSnapshot{})); }, {}});
}

} // namespace quendle
