#include "Wembrel/ai/AILimitsViews.h"

#include "Wembrel/ai/AILimits.h"
#include "WembrelCore/agents/LimitPace.h"
#include "DesignSystem/controls/BrandMark.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSPressButton.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/forms/FormText.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSMeasure.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace quendle {

namespace AILimitsViewModel {

namespace {

QString limitViewsPercent(double percent)
{
    return std::isfinite(percent) ? QString::number(qint64(std::round(percent))) + QLatin1Char('%')
                                  : QStringLiteral("\u2014%");
}

} // namespace

Brand brandOf(AIProviderID provider)
{
    switch (provider) {
    case AIProviderID::claudeCode: return Brand::claude;
    case AIProviderID::codex: return Brand::codex;
    case AIProviderID::gemini: return Brand::gemini;
    case AIProviderID::cursor: return Brand::cursor;
    case AIProviderID::copilot: return Brand::github;
    }
    return Brand::claude;
}

double clampedBar(double value)
{
    if (!(value > 0))
        return 0;
    return value > 1 ? 1 : value;
}

QList<Card> cards(const Input &input, const QDateTime &now, const QTimeZone &zone)
{
    QList<Card> out;
    const qsizetype n = input.usages.size();
    for (qsizetype i = 0; i < n; ++i) {
        const ProviderUsage &r = input.usages.at(i);
        const std::optional<UsageWindow> primary = LimitPace::primary(r.windows);
        const WindowFreshness freshness =
            primary ? primary->freshness(now, input.staleSeconds) : WindowFreshness{WindowFreshness::Kind::fresh, {}};
        const bool fresh = freshness.kind == WindowFreshness::Kind::fresh;
        Card c;
        c.rowID = r.rowID();
        c.brand = brandOf(r.provider);
        c.nameIsAccount = input.severalClaudeAccounts && r.account.has_value();
        c.name = c.nameIsAccount ? r.account->title() : providerTitle(r.provider);
        c.showValue = primary && freshness.kind != WindowFreshness::Kind::resetWaiting;
        if (primary) {
            c.percentText = limitViewsPercent(primary->usedPercent);
            c.windowText = QStringLiteral("of ") + primary->label;
            if (fresh) {
                const LimitPace::Line line = LimitPace::line(
                    primary->usedPercent, primary->resetsAt,
                    input.burn.estimate(LimitIngest::key(r, *primary), now), now, zone);
                c.paceText = line.text;
                c.warn = line.warn;
            } else {
                c.paceText = LimitWindowText::status(freshness).value_or(QString());
            }
            c.barValue = freshness.kind == WindowFreshness::Kind::resetWaiting ? 0 : primary->usedPercent / 100.0;
        }
        QList<LimitPace::Other> others;
        for (const UsageWindow &w : r.windows) {
            if (!primary || w.id != primary->id)
                others.append(LimitPace::Other{w.label, w.usedPercent});
        }
        c.footer = LimitPace::footer(fresh && primary ? primary->resetsAt : std::nullopt, others, now, zone);
        c.opacity = fresh ? 1.0 : 0.55;
        c.hero = i == 0;
        c.focusID = QStringLiteral("ai.limits.") + c.rowID;
        c.focusColumn = n == 1 ? 0 : int(std::min<qsizetype>(i, 1));
        c.focusColumns = n == 1 ? 2 : 1;
        c.focusLabel = providerTitle(r.provider) + QStringLiteral(" limits");
        if (c.nameIsAccount)
            c.focusLabel += QStringLiteral(", ") + r.account->title();
        out.append(c);
    }
    return out;
}

QList<ChipItem> chip(const Input &input, const QDateTime &now, const QTimeZone &zone)
{
    QList<ChipItem> out;
    for (const ProviderUsage &r : input.usages) {
        const auto primary = LimitPace::primary(r.windows);
        if (!primary || primary->freshness(now, input.staleSeconds).kind != WindowFreshness::Kind::fresh)
            continue;
        const LimitPace::Line line = LimitPace::line(primary->usedPercent, primary->resetsAt,
                                                     input.burn.estimate(LimitIngest::key(r, *primary), now), now, zone);
        out.append(ChipItem{r.rowID(), brandOf(r.provider), limitViewsPercent(primary->usedPercent),
                            QStringLiteral("of ") + primary->label, line.warn});
    }
    return out;
}

} // namespace AILimitsViewModel

// ---- Bar ----

AILimitBar::AILimitBar(double value, const QColor &tint, QWidget *parent)
    : QWidget(parent), m_value(AILimitsViewModel::clampedBar(value)), m_tint(tint)
{
    setFixedHeight(4);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(QString());
}

void AILimitBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF track(0, 0, width(), height());
    const double radius = height() / 2.0;
    p.setBrush(DS::Color::track);
    p.drawRoundedRect(track, radius, radius);
    if (m_value > 0) {
        p.setBrush(m_tint);
        p.drawRoundedRect(QRectF(0, 0, width() * m_value, height()), radius, radius);
    }
}

namespace {

// The card surface: themed fill with a hairline inside the same rounded shape.
class AILimitCardFrame : public QWidget {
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

DSLabel *limitViewsLabel(const QString &text, const QFont &font, const QColor &color, bool tabular = false)
{
    auto *label = new DSLabel(text);
    label->setDSFont(font);
    label->setColor(color);
    label->setTabularDigits(tabular);
    label->setElide(Qt::ElideRight);
    return label;
}

QWidget *limitViewsCard(const AILimitsViewModel::Card &c)
{
    auto *card = new AILimitCardFrame;
    card->setObjectName(c.focusID);
    card->setAccessibleName(c.focusLabel);
    card->setFocusPolicy(Qt::TabFocus);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(6);

    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(new BrandMark(c.brand, 14, BrandMark::Style::bare), 0, Qt::AlignVCenter);
    header->addWidget(c.nameIsAccount ? limitViewsLabel(c.name, DS::Font::footnote, DS::Color::secondary)
                                      : limitViewsLabel(c.name, DS::Font::headline, DS::Color::primary),
                      1, Qt::AlignVCenter);
    header->addSpacing(8);
    if (c.showValue) {
        auto *percent = limitViewsLabel(c.percentText, DS::Font::valueS, DS::Color::primary, true);
        percent->setObjectName(QStringLiteral("percent"));
        percent->setElide(Qt::ElideNone);
        auto *of = limitViewsLabel(c.windowText, DS::Font::footnote, DS::Color::secondary);
        of->setElide(Qt::ElideNone);
        header->addWidget(percent, 0, Qt::AlignVCenter);
        header->addWidget(of, 0, Qt::AlignVCenter);
    }
    auto *headerBox = new QWidget;
    headerBox->setFixedHeight(16);
    headerBox->setLayout(header);
    header->setContentsMargins(0, 0, 0, 0);
    column->addWidget(headerBox);

    auto *bar = new AILimitBar(c.barValue, c.warn ? DS::Color::warn : DS::Color::primary);
    bar->setObjectName(QStringLiteral("bar"));
    column->addWidget(bar);
    auto *pace = limitViewsLabel(c.paceText, DS::Font::caption, c.warn ? DS::Color::warn : DS::Color::secondary);
    pace->setObjectName(QStringLiteral("pace"));
    pace->setFixedHeight(14);
    column->addWidget(pace);
    auto *footer = limitViewsLabel(c.footer, DS::Font::footnote, DS::Color::secondary, true);
    footer->setObjectName(QStringLiteral("footer"));
    footer->setFixedHeight(14);
    column->addWidget(footer);
    column->addStretch(1);

    if (c.opacity < 1) {
        auto *fade = new QGraphicsOpacityEffect(card);
        fade->setOpacity(c.opacity);
        card->setGraphicsEffect(fade);
    }
    return card;
}

QDateTime limitViewsNow(const std::function<QDateTime()> &clock)
{
    return clock ? clock() : QDateTime::currentDateTimeUtc();
}

AILimitsViewModel::Input limitViewsInputOf(const AILimits &limits)
{
    return {limits.usages(), limits.burn(), limits.staleSeconds(), limits.hasSeveralClaudeAccounts()};
}

} // namespace

// ---- Section ----

AILimitsSection::AILimitsSection(AILimits *limits, Clock now, QWidget *parent)
    : QWidget(parent), m_limits(limits), m_now(std::move(now))
{
    if (limits)
        connect(limits, &AILimits::usagesChanged, this, &AILimitsSection::refresh);
    m_tick = new QTimer(this);
    m_tick->setTimerType(Qt::VeryCoarseTimer);
    connect(m_tick, &QTimer::timeout, this, &AILimitsSection::refresh);
    m_tick->start(60000);
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    refresh();
}

AILimitsSection::AILimitsSection(const AILimitsViewModel::Input &input, Clock now, QWidget *parent)
    : QWidget(parent), m_fixed(input), m_now(std::move(now))
{
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    refresh();
}

AILimitsViewModel::Input AILimitsSection::currentInput() const
{
    return m_limits ? limitViewsInputOf(*m_limits) : m_fixed;
}

void AILimitsSection::refresh()
{
    m_cards = AILimitsViewModel::cards(currentInput(), limitViewsNow(m_now));
    build();
}

void AILimitsSection::build()
{
    QLayout *root = layout();
    while (QLayoutItem *item = root->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
    if (m_cards.isEmpty()) {
        auto *hint = new DSWrappingText(AILimitsViewModel::emptyHint, DS::Font::caption, DS::Color::secondary,
                                        Qt::AlignTop | Qt::AlignLeft);
        hint->setObjectName(QStringLiteral("hint"));
        hint->setFixedHeight(32);
        root->addWidget(hint);
        return;
    }
    auto *row = new QWidget;
    row->setFixedHeight(90);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(12);
    for (const AILimitsViewModel::Card &c : std::as_const(m_cards))
        h->addWidget(limitViewsCard(c), 1);
    root->addWidget(row);
}

// ---- Inline chip ----

AILimitsInline::AILimitsInline(AILimits *limits, std::function<void()> toggle, Clock now, QWidget *parent)
    : QWidget(parent), m_limits(limits), m_now(std::move(now)), m_toggle(std::move(toggle))
{
    if (limits)
        connect(limits, &AILimits::usagesChanged, this, &AILimitsInline::refresh);
    build();
}

AILimitsInline::AILimitsInline(const AILimitsViewModel::Input &input, std::function<void()> toggle, Clock now,
                               QWidget *parent)
    : QWidget(parent), m_fixed(input), m_now(std::move(now)), m_toggle(std::move(toggle))
{
    build();
}

void AILimitsInline::build()
{
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_button = new DSPressButton(DSPressStyle::of(DSPressStyle::Kind::chip, 24, false, false));
    m_button->setToolTip(QStringLiteral("Show the limits"));
    m_button->setAccessibleName(QStringLiteral("Limits summary. Show the limits"));
    m_button->setObjectName(QStringLiteral("ai.limits.inline"));
    connect(m_button, &QAbstractButton::clicked, this, [this] {
        if (m_toggle)
            m_toggle();
    });
    m_row = new QHBoxLayout(m_button);
    m_row->setContentsMargins(10, 0, 10, 0);
    m_row->setSpacing(12);
    outer->addWidget(m_button, 0, Qt::AlignLeft);
    refresh();
}

void AILimitsInline::refresh()
{
    m_items = AILimitsViewModel::chip(m_limits ? limitViewsInputOf(*m_limits) : m_fixed, limitViewsNow(m_now));
    while (QLayoutItem *item = m_row->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
    for (const AILimitsViewModel::ChipItem &item : std::as_const(m_items)) {
        auto *box = new QWidget;
        auto *h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(4);
        h->addWidget(new BrandMark(item.brand, 12, BrandMark::Style::bare), 0, Qt::AlignVCenter);
        auto *percent = limitViewsLabel(item.percentText, DS::Font::captionStrong,
                                        item.warn ? DS::Color::warn : DS::Color::primary, true);
        percent->setElide(Qt::ElideNone);
        h->addWidget(percent, 0, Qt::AlignVCenter);
        auto *of = limitViewsLabel(item.windowText, DS::Font::footnote, DS::Color::secondary);
        of->setElide(Qt::ElideNone);
        h->addWidget(of, 0, Qt::AlignVCenter);
        m_row->addWidget(box, 0, Qt::AlignVCenter);
    }
    auto *chevron = new DSSymbol(QStringLiteral("chevron.up"));
    chevron->setDSFont(DS::Font::symbolSmall);
    chevron->setColor(DS::Color::secondary);
    m_row->addWidget(chevron, 0, Qt::AlignVCenter);
    m_button->setFixedWidth(m_row->sizeHint().width());
}

// ---- Snapshots ----

namespace {

AILimitsViewModel::Input limitViewsSample(const QDateTime &now)
{
    const auto window = [&](const QString &id, const QString &label, double p, qint64 resetIn, qint64 observedAgo) {
        return UsageWindow{id, label, p, now.addSecs(resetIn), std::nullopt, QStringLiteral("sample"),
                           now.addSecs(-observedAgo)};
    };
    AILimitsViewModel::Input in;
    in.usages = {
        ProviderUsage{AIProviderID::claudeCode, {window("h5", "5 h", 82.4, 5400, 30), window("d7", "7 d", 41, 300000, 30)},
                      12.0, now, std::nullopt},
        ProviderUsage{AIProviderID::codex, {window("primary", "5 h", 23, 9000, 3000)}, std::nullopt, now, std::nullopt},
    };
    // A steady climb, so the Claude card warns.
    for (int i = 0; i < 4; ++i)
        in.burn.record(QStringLiteral("claudeCode.h5"), 70 + i * 4, now.addSecs(-900 + i * 300), now.addSecs(5400));
    return in;
}

} // namespace

void registerAILimitsSnapshots()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QDateTime now(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
    const auto clock = [now] { return now; };
    SnapshotCatalogue::add({QStringLiteral("ai/limits-section"), QSize(536, 110),
                            [now, clock] {
                                auto *w = new QWidget;
                                auto *v = new QVBoxLayout(w);
                                v->setContentsMargins(10, 10, 10, 10);
                                v->addWidget(new AILimitsSection(limitViewsSample(now), clock));
                                return w;
                            },
                            {}});
    SnapshotCatalogue::add({QStringLiteral("ai/limits-section-empty"), QSize(536, 52),
                            [clock] {
                                auto *w = new QWidget;
                                auto *v = new QVBoxLayout(w);
                                v->setContentsMargins(10, 10, 10, 10);
                                v->addWidget(new AILimitsSection(AILimitsViewModel::Input{}, clock));
                                return w;
                            },
                            {}});
    SnapshotCatalogue::add({QStringLiteral("ai/limits-inline"), QSize(260, 44),
                            [now, clock] {
                                auto *w = new QWidget;
                                auto *v = new QVBoxLayout(w);
                                v->setContentsMargins(10, 10, 10, 10);
                                v->addWidget(new AILimitsInline(limitViewsSample(now), {}, clock));
                                return w;
                            },
                            {}});
}

} // namespace quendle
