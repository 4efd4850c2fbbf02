#include "Wembrel/alerts/AlertListView.h"

#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/EmptyState.h"
#include "DesignSystem/controls/GroupCard.h"
#include "DesignSystem/forms/ClipKindViews.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"
#include "Wembrel/alerts/AlertCenter.h"
#include "Wembrel/alerts/InboxRowView.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/notch/NotchLocale.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "WembrelCore/timers/ClockFormat.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quendle {

namespace {

// The line above every section but the first.
class AlertListRule : public QWidget {
public:
    explicit AlertListRule(QWidget *parent = nullptr) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), DS::Color::separator); }
};

DSLabel *alertListHeading(const QString &text, QWidget *parent)
{
    auto *label = new DSLabel(text, parent);
    label->setDSFont(DS::Font::eyebrow);
    label->setColor(DS::Color::secondary);
    return label;
}

} // namespace

AlertListView::AlertListView(AlertCenter &center, SettingsStore &settings, Clock clock, QWidget *parent)
    : QWidget(parent), m_center(center), m_settings(settings), m_clock(std::move(clock))
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(8);
    m_caption = new DSLabel(QString(), this);
    m_caption->setDSFont(DS::Font::caption);
    m_caption->setColor(DS::Color::secondary);
    m_caption->setElide(Qt::ElideRight);
    m_layout->addWidget(m_caption);

    // Armings lapse by themselves.
    for (QTimer *lapse : {&m_clearLapse, &m_completeLapse}) {
        lapse->setSingleShot(true);
        lapse->setInterval(disarmMs);
    }
    connect(&m_clearLapse, &QTimer::timeout, this, [this] { m_center.setArmedClear(std::nullopt); });
    connect(&m_completeLapse, &QTimer::timeout, this, [this] { m_center.setArmedComplete(std::nullopt); });
    connect(&center, &AlertCenter::armedClearChanged, this, [this](std::optional<InboxFilter> armed) {
        armed ? m_clearLapse.start() : m_clearLapse.stop();
        scheduleRebuild();
    });
    connect(&center, &AlertCenter::armedCompleteChanged, this, [this](std::optional<QUuid> armed) {
        armed ? m_completeLapse.start() : m_completeLapse.stop();
        scheduleRebuild();
    });
    connect(&center, &AlertCenter::historyChanged, this, [this] {
        pruneOpenStacks();
        scheduleRebuild();
    });
    connect(&settings, &SettingsStore::changed, this, [this] {
        pruneOpenStacks();
        scheduleRebuild();
    });
    connect(&center, &AlertCenter::filterChanged, this, &AlertListView::scheduleRebuild);
    connect(&center, &AlertCenter::openStacksChanged, this, &AlertListView::scheduleRebuild);
    rebuild();
}

InboxLook::Inputs AlertListView::inputs() const
{
    InboxLook::Inputs in;
    in.records = m_center.history().records;
    in.filter = m_center.filter();
    in.openStacks = m_center.openStacks();
    in.armedClear = m_center.armedClear();
    in.armedComplete = m_center.armedComplete();
    in.grouping = m_settings.value(Keys::notificationGrouping);
    in.now = m_clock();
    in.zone = m_zone;
    QSet<QString> sensitive;
    for (const AlertRecord &record : in.records) {
        if (!sensitive.contains(record.kind) && m_settings.value(Keys::eventTimeSensitive(record.kind)))
            sensitive.insert(record.kind);
    }
    in.isTimeSensitive = [sensitive](const AlertRecord &record) { return sensitive.contains(record.kind); };
    in.canComplete = bool(m_center.reminderHandler());
    in.uses24Hour = ClockFormat::systemUses24Hour();
    in.locale = NotchLocale::locale();
    return in;
}

void AlertListView::setTimeZone(const QTimeZone &zone)
{
    m_zone = zone;
    rebuild();
}

void AlertListView::scheduleRebuild()
{
    // Buttons change the centre from inside their own click: draw on the next turn.
    m_rebuild.request();
}

void AlertListView::pruneOpenStacks()
{
    const QSet<QString> kept = InboxLook::prunedOpenStacks(inputs());
    if (kept != m_center.openStacks())
        m_center.setOpenStacks(kept);
}

void AlertListView::rebuild()
{
    m_look = InboxLook::list(inputs());
    // A filter whose records are gone falls back to all in the centre too.
    if (m_center.filter() != m_look.effective) {
        m_center.setFilter(InboxFilter::all);
    }
    m_caption->setText(m_look.caption);
    if (m_body) {
        m_body->hide();
        m_body->deleteLater();
    }
    m_chips.clear();
    m_clear = nullptr;
    m_scroll = nullptr;
    m_empty = nullptr;

    m_body = new QWidget(this);
    auto *v = new QVBoxLayout(m_body);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(8);
    if (m_look.empty) {
        m_empty = new EmptyState(InboxLook::emptySymbol, InboxLook::emptyTitle, InboxLook::emptyMessage(), std::nullopt,
                                 std::nullopt, std::nullopt, EmptyState::Level::surface, m_body);
        v->addWidget(m_empty, 1);
    } else {
        v->addWidget(buildChipBar());
        m_scroll = new QScrollArea(m_body);
        m_scroll->setObjectName(QStringLiteral("list.inbox"));
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setWidgetResizable(true);
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The panel scrolls by wheel and keys; no platform scroll bar beside the card.
        m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroll->viewport()->setAutoFillBackground(false);
        m_scroll->setWidget(buildSections());
        // The scroll area paints the widget it holds; the card draws its own fill.
        m_scroll->widget()->setAutoFillBackground(false);
        m_scroll->setAutoFillBackground(false);
        v->addWidget(m_scroll, 1);
    }
    m_layout->addWidget(m_body, 1);
    // A child added to a page already on screen stays hidden until shown.
    m_body->show();
}

QWidget *AlertListView::buildChipBar()
{
    auto *bar = new QWidget(m_body);
    bar->setFixedHeight(24);
    auto *h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    for (const InboxChipLook &chip : m_look.chips) {
        const InboxFilter filter = chip.filter;
        auto *w = new DSFilterChip(chip.title, chip.dot ? std::optional<QColor>(DS::Color::warn) : std::nullopt,
                                   std::nullopt, std::nullopt, chip.selected, 24, false,
                                   [this, filter] { m_center.setFilter(filter); }, bar);
        w->setObjectName(chip.focusID);
        m_chips.append(w);
        h->addWidget(w);
    }
    h->addStretch(1);
    h->addSpacing(8);
    const DSPressStyle style = DSPressStyle::of(
        m_look.clear.armed ? DSPressStyle::Kind::destructive : DSPressStyle::Kind::secondary, 24, false);
    m_clear = new DSButton(m_look.clear.title, std::nullopt, style, [this] { pressClear(); }, bar);
    m_clear->setObjectName(QStringLiteral("inbox.clear"));
    m_clear->setToolTip(m_look.clear.tooltip);
    m_clear->setAccessibleName(m_look.clear.rotorLabel);
    h->addWidget(m_clear);
    return bar;
}

QWidget *AlertListView::buildSections()
{
    auto *card = new GroupCard;
    const auto actionsFor = [this](const InboxRowLook &row, const InboxEntry &entry) {
        InboxRowActions actions;
        const QUuid id = row.recordID;
        const auto record = [this, id]() -> std::optional<AlertRecord> {
            for (const AlertRecord &r : m_center.history().records) {
                if (r.id == id)
                    return r;
            }
            return std::nullopt;
        };
        actions.primary = [this, record] {
            if (const auto r = record())
                m_center.runPrimary(*r);
        };
        const bool whole = row.removesStack;
        actions.remove = [this, entry, whole] { m_center.dismiss(entry, whole); };
        const QString stackID = entry.id;
        actions.expand = [this, stackID] { m_center.setOpenStacks(m_center.openStacks() | QSet<QString>{stackID}); };
        if (row.offersSnooze) {
            actions.snooze = [this, record] {
                const auto r = record();
                const auto &handler = m_center.reminderHandler();
                if (!r || !handler || !r->action)
                    return;
                if (const auto *reminder = std::get_if<AlertRecord::CompleteReminder>(&*r->action)) {
                    if (handler(reminder->id, false))
                        m_center.remove(r->id);
                }
            };
        }
        return actions;
    };
    for (const InboxSectionLook &section : m_look.sections) {
        if (section.rule)
            card->addRow(new AlertListRule);
        auto *heading = new QWidget;
        auto *hh = new QHBoxLayout(heading);
        hh->setContentsMargins(12, 10, 12, 4);
        hh->addWidget(alertListHeading(section.heading, heading));
        card->addRow(heading);
        for (int i = 0; i < section.entries.size(); ++i) {
            const InboxEntryLook &e = section.entries[i];
            if (i > 0)
                card->addRow(new RowSeparator(56));
            if (e.stack) {
                const QString stackID = e.entry.id;
                const auto collapse = [this, stackID] {
                    QSet<QString> open = m_center.openStacks();
                    open.remove(stackID);
                    m_center.setOpenStacks(open);
                };
                const InboxEntry entry = e.entry;
                card->addRow(new InboxStackView(
                    *e.stack,
                    [&, entry](const InboxRowLook &row) {
                        InboxEntry one{entry.id, entry.app, {}, false};
                        for (const AlertRecord &r : entry.records) {
                            if (r.id == row.recordID)
                                one.records = {r};
                        }
                        return actionsFor(row, one);
                    },
                    collapse));
            } else {
                card->addRow(new InboxRowView(*e.row, actionsFor(*e.row, e.entry)));
            }
        }
    }
    auto *holder = new QWidget;
    auto *v = new QVBoxLayout(holder);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(card);
    v->addStretch(1);
    return holder;
}

void AlertListView::pressClear()
{
    const InboxFilter filter = m_look.effective;
    if (m_center.armedClear() != filter) {
        m_center.setArmedClear(filter);
        return;
    }
    m_center.setArmedClear(std::nullopt);
    if (filter == InboxFilter::all) {
        m_center.clear();
    } else {
        const InboxLook::Inputs in = inputs();
        QSet<QUuid> ids;
        for (const AlertRecord &record : InboxPlan::shown(in.records, filter, in.now, in.zone, in.isTimeSensitive))
            ids.insert(record.id);
        m_center.remove(ids);
    }
    m_center.setOpenStacks({});
}

void AlertListView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QMetaObject::invokeMethod(this, [this] { m_center.markAllRead(); }, Qt::QueuedConnection);
}

void AlertListView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_center.setArmedClear(std::nullopt);
    m_center.setArmedComplete(std::nullopt);
}

} // namespace quendle
