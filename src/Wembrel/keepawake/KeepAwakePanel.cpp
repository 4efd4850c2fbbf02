#include "Wembrel/keepawake/KeepAwakePanel.h"

#include "DesignSystem/surfaces/RetireLater.h"
#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/GroupCard.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSMeasure.h"
#include "Wembrel/keepawake/KeepAwakeModule.h"
#include "Wembrel/keepawake/KeepAwakePanelParts.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelFocusState.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "WembrelCore/keepawake/KeepAwakeHolders.h"
#include "WembrelCore/keepawake/KeepAwakeKeys.h"
#include "WembrelCore/keepawake/KeepAwakePanelLook.h"
#include "WembrelCore/keepawake/KeepAwakePlan.h"
#include "WembrelCore/keepawake/RunningAppIDs.h"
#include "WembrelCore/keepawake/StepAwayRecords.h"
#include "WembrelCore/keepawake/WorkloadProcessSource.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/settings/SettingObserver.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "WembrelCore/timers/ClockFormat.h"

#include <QFile>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>

namespace quendle {

using namespace Qt::Literals::StringLiterals;
namespace Look = KeepAwakePanelLook;

namespace {

QString keepAwakePanelClock(const QDateTime &date)
{
    return ClockFormat::time(date, QTimeZone::systemTimeZone(), ClockFormat::systemUses24Hour());
}

DSLabel *keepAwakePanelLabel(const QString &text, const DS::FontToken &font, const QColor &color, QWidget *parent)
{
    auto *label = new DSLabel(text, parent);
    label->setDSFont(font.font());
    label->setColor(color);
    return label;
}

// A row of the lid choice: symbol, title and subtitle in a rounded box.
class KeepAwakeLidButton : public QWidget {
public:
    KeepAwakeLidButton(const Look::LidOption &option, bool selected, std::function<void()> action, QWidget *parent)
        : QWidget(parent), m_selected(selected), m_action(std::move(action))
    {
        setFixedHeight(44);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(option.title);
        const QColor fg = selected ? DS::Color::ok : DS::Color::primary;
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(12, 0, 12, 0);
        row->setSpacing(8);
        auto *symbol = new DSSymbol(option.symbol, this);
        symbol->setDSFont(DS::Font::symbolLarge.font());
        symbol->setColor(fg);
        symbol->setFixedWidth(20);
        row->addWidget(symbol);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addStretch();
        texts->addWidget(keepAwakePanelLabel(option.title, DS::Font::captionStrong, fg, this));
        texts->addWidget(keepAwakePanelLabel(option.subtitle, DS::Font::footnote, DS::Color::secondary, this));
        texts->addStretch();
        row->addLayout(texts, 1);
    }
    bool isSelected() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF r(rect());
        painter.fillPath(DS::roundedRect(r, 12), m_selected ? DS::Color::okFill : DS::Color::fillTertiary);
        if (m_selected)
            DS::strokeInside(painter, r, 12, 1.5, DS::Color::ok);
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        if (m_action)
            m_action();
    }

private:
    bool m_selected;
    std::function<void()> m_action;
};

// The helper card's warm background.
class KeepAwakeHelperCardBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(DS::roundedRect(QRectF(rect()), DS::Radius::card), DS::Color::warnFill);
    }
};

// The status dot with its halo.
class KeepAwakeStatusDot : public QWidget {
public:
    KeepAwakeStatusDot(const QColor &color, QWidget *parent) : QWidget(parent), m_color(color)
    {
        setFixedSize(18, 24);
        DS::setDecorative(this);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor halo = m_color;
        halo.setAlphaF(0.2f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        painter.drawEllipse(QRectF(0, 6, 18, 18));
        painter.setBrush(m_color);
        painter.drawEllipse(QRectF(4, 10, 10, 10));
    }

private:
    QColor m_color;
};

} // namespace

KeepAwakePanel::KeepAwakePanel(KeepAwakeModule &module, Host host, QWidget *parent)
    : QWidget(parent), m_module(&module), m_host(std::move(host))
{
    setObjectName(u"keepAwakePanel"_s);
    if (!m_host.model)
        m_ownFocus = new PanelFocusState(this);
    if (m_host.settings) {
        m_observer = new SettingObserver(*m_host.settings, this);
        m_observer->follow(Keys::keepAwakeGuardrails);
        connect(m_observer, &SettingObserver::changed, this, [this] { scheduleRebuild(); });
    }
    connect(&module, &KeepAwakeModule::changed, this, [this] { scheduleRebuild(); });
    // The texts move on with the clock.
    m_tick.setInterval(int(KeepAwakePlan::viewTick * 1000));
    connect(&m_tick, &QTimer::timeout, this, [this] { rebuild(); });
    m_poll.setInterval(30'000);
    connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
    if (m_host.model)
        connect(m_host.model, &NotchModel::adaptiveRevisionChanged, this, [this] { scheduleRebuild(); });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    rebuild();
}

KeepAwakePanel::~KeepAwakePanel() = default;

QSize KeepAwakePanel::sizeHint() const
{
    return QSize(560, int(m_layout.height));
}

void KeepAwakePanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_module)
        m_module->refreshHelper(false, {});
    poll();
    m_poll.start();
    m_tick.start();
    if (m_host.model)
        m_host.model->adaptiveContentChanged();
}

void KeepAwakePanel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_poll.stop();
    m_tick.stop();
}

void KeepAwakePanel::poll()
{
    // The module stores the readings only when they changed, and reports a lid
    // change only when the lid moved.
    if (m_module)
        m_module->refreshReadings();
}

void KeepAwakePanel::scheduleRebuild()
{
    m_rebuild.request();
}

qint64 KeepAwakePanel::batteryFloor() const
{
    if (!m_host.settings)
        return GuardrailPolicy{}.batteryFloor;
    return m_host.settings->value(Keys::keepAwakeGuardrails).batteryFloor;
}

QList<KeepAwakeHolder> KeepAwakePanel::holderRows(const KeepAwakeModule &module)
{
    const QSet<QString> running = module.runningRuleApps();
    QList<KeepAwakeHolders::RunningApp> apps;
    for (const QString &id : module.rules().appBundleIDs)
        if (running.contains(id))
            apps.append({id, module.appName(id)});
    const bool external = module.rules().display && module.externalDisplay();
    return KeepAwakeHolders::rows(module.inputs(), module.autoWorkloads(), apps, module.rules(), module.chips().onAC,
                                  external, NotchClock::now(), keepAwakePanelClock);
}

void KeepAwakePanel::focus(QWidget *target, const QString &id, int column, int row, int columns, double radius,
                           const QString &label, std::function<void()> action)
{
    PanelFocusState &state = m_host.model ? m_host.model->focus() : *m_ownFocus;
    new PanelFocusable(target, id, HomeCanvas::Slot{column, row, columns, 1}, radius, label,
                       PanelFocusable::Actions{std::move(action), {}, {}, {}}, state);
}

void KeepAwakePanel::openDetail(const QString &id)
{
    if (m_host.model)
        m_host.model->openDetail(id);
}

double KeepAwakePanel::budgetOf(const NotchModel *model)
{
    return model ? Look::budget(model->adaptiveLimit(), model->metrics().notchSize.height()) : Look::budget(520, 32);
}

KeepAwakeMetrics::Layout KeepAwakePanel::layoutFor(const KeepAwakeModule &module, double budget)
{
    const KeepAwakeInputs inputs = module.inputs();
    const KeepAwakeStatus status = KeepAwakePlan::status(inputs, NotchClock::now(), keepAwakePanelClock);
    const int recapRows = inputs.recap ? int(inputs.recap->rows.size()) : 0;
    const bool helperCard = status.tone != KeepAwakeTone::recap && KeepAwakePlan::decide(inputs).helperCard;
    return KeepAwakeMetrics::layout(Look::mode(status.tone, recapRows, int(holderRows(module).size())), helperCard,
                                    budget, false);
}

void KeepAwakePanel::rebuild()
{
    if (!m_module)
        return;
    KeepAwakeModule &module = *m_module;
    const QDateTime now = NotchClock::now();
    const KeepAwakeInputs inputs = module.inputs();
    m_status = KeepAwakePlan::status(inputs, now, keepAwakePanelClock);
    const QList<KeepAwakeHolder> holders = holderRows(module);
    const double oldHeight = m_layout.height;
    m_layout = layoutFor(module, budgetOf(m_host.model));

    retireLater(m_content);
    m_content = new QWidget(this);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(KeepAwakeMetrics::gap));
    column->addWidget(makeHero(now));
    if (m_layout.recapRows >= 1 && inputs.recap)
        column->addWidget(makeRecap());
    if (m_layout.flow) {
        auto *flow = new KeepAwakeFlow(m_status.flowActive, m_status.flowDone,
                                       keepAwakeColor(Look::toneTint(m_status.tone)), m_content);
        flow->setObjectName(u"keepAwake.flow"_s);
        column->addWidget(flow);
    }
    if (m_layout.choice)
        column->addWidget(makeChoice());
    if (m_layout.helperCard)
        column->addWidget(makeHelperCard());
    if (m_layout.holderRows >= 1)
        column->addWidget(makeHolders(holders));
    if (m_layout.keepNow)
        column->addWidget(makeKeepNow());
    if (m_layout.safety)
        column->addWidget(makeSafety());
    column->addStretch(1);
    static_cast<QVBoxLayout *>(layout())->addWidget(m_content);
    setFixedHeight(int(m_layout.height));
    if (m_host.model && oldHeight != m_layout.height && isVisible())
        m_host.model->adaptiveContentChanged();
}

QWidget *KeepAwakePanel::makeHero(const QDateTime &now)
{
    auto *card = new KeepAwakeCard(true, m_content);
    card->setObjectName(u"keepAwake.hero"_s);
    card->setFixedHeight(int(KeepAwakeMetrics::hero));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    top->setAlignment(Qt::AlignTop);
    top->addWidget(new KeepAwakeStatusDot(keepAwakeColor(Look::toneTint(m_status.tone)), card), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *title = keepAwakePanelLabel(m_status.title, DS::Font::title, DS::Color::primary, card);
    title->setObjectName(u"keepAwake.title"_s);
    title->setFixedHeight(20);
    texts->addWidget(title);
    auto *sub = new KeepAwakeWrapText(m_status.sub, DS::Font::caption.font(), DS::Color::secondary, 2, card);
    sub->setObjectName(u"keepAwake.sub"_s);
    sub->setFixedHeight(32);
    texts->addWidget(sub);
    top->addLayout(texts, 1);
    top->addSpacing(8);

    const Look::HeroAction action = Look::heroAction(m_status, now);
    if (action.kind == Look::HeroAction::Kind::button) {
        QPointer<KeepAwakeModule> module = m_module;
        std::function<void()> run;
        switch (m_status.action) {
        case KeepAwakeStatus::Action::resume:
            run = [module] { if (module) module->resume(); };
            break;
        case KeepAwakeStatus::Action::done:
            run = [module] { if (module) module->dismissRecap(); };
            break;
        case KeepAwakeStatus::Action::allowHelper:
            run = [module] { if (module) module->installHelper(); };
            break;
        case KeepAwakeStatus::Action::dismissNote:
            run = [module] { if (module) module->dismissSleepNote(); };
            break;
        case KeepAwakeStatus::Action::none:
            break;
        }
        const DSPressStyle style = action.primary ? DSPressStyle::primary(DS::Color::accentFill, 24, false)
                                                  : DSPressStyle::of(DSPressStyle::Kind::secondary, 24, false);
        auto *button = new DSButton(action.title, std::nullopt, style, run, card);
        button->setObjectName(action.focusID);
        focus(button, action.focusID, 0, 0, 6, 12, action.focusLabel, run);
        top->addWidget(button, 0, Qt::AlignTop);
    } else if (action.kind == Look::HeroAction::Kind::elapsed) {
        auto *elapsed = new QWidget(card);
        elapsed->setObjectName(u"keepAwake.elapsed"_s);
        elapsed->setAccessibleName(action.focusLabel);
        auto *row = new QHBoxLayout(elapsed);
        row->setContentsMargins(0, 4, 0, 0);
        row->setSpacing(4);
        auto *symbol = new DSSymbol(u"timer"_s, elapsed);
        symbol->setDSFont(DS::Font::captionStrong.font());
        symbol->setColor(DS::Color::secondary);
        row->addWidget(symbol);
        auto *text = keepAwakePanelLabel(action.title, DS::Font::captionStrong, DS::Color::secondary, elapsed);
        text->setTabularDigits(true);
        row->addWidget(text);
        top->addWidget(elapsed, 0, Qt::AlignTop);
    }
    column->addLayout(top);

    auto *chips = new QHBoxLayout;
    chips->setSpacing(8);
    const KeepAwakeModule::Chips &reading = m_module->chips();
    auto addChip = [&](const Look::Chip &chip, const QString &name) {
        auto *view = new KeepAwakeHeroChip(chip, card);
        view->setObjectName(name);
        chips->addWidget(view);
    };
    addChip(Look::powerChip(reading.battery, reading.charging, reading.hasBattery, batteryFloor()), u"keepAwake.power"_s);
    if (const auto temperature = Look::temperatureChip(reading.temperature))
        addChip(*temperature, u"keepAwake.temperature"_s);
    addChip(Look::lidChip(m_module->lidIsClosed()), u"keepAwake.lid"_s);
    chips->addStretch(1);
    const bool offered = m_host.stepAwayAvailable && m_host.stepAwayAvailable();
    if (Look::stepAwayOffered(m_module->ruleHolding(), false, offered)) {
        const auto open = m_host.openStepAway;
        auto run = [open] {
            if (open)
                open();
        };
        auto *button = new DSButton(StepAway::focusButton, StepAway::symbol,
                                    DSPressStyle::of(DSPressStyle::Kind::secondary, 24, false), run, card);
        button->setObjectName(StepAway::sheetDetailID);
        focus(button, StepAway::sheetDetailID, 1, 0, 2, 12, StepAway::focusButton, run);
        chips->addWidget(button);
    }
    column->addLayout(chips);
    column->addStretch(1);
    return card;
}

QWidget *KeepAwakePanel::makeRecap()
{
    auto *card = new KeepAwakeCard(true, m_content);
    card->setObjectName(u"keepAwake.recap"_s);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(0);
    const auto &rows = m_module->recap()->rows;
    for (int i = 0; i < std::min<int>(m_layout.recapRows, int(rows.size())); ++i) {
        const auto &row = rows[i];
        auto *line = new QWidget(card);
        line->setFixedHeight(24);
        auto *h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(10);
        auto *time = keepAwakePanelLabel(keepAwakePanelClock(row.time), DS::Font::captionMono, DS::Color::secondary, line);
        time->setFixedWidth(44);
        h->addWidget(time);
        auto *symbol = new DSSymbol(Look::recapSymbol(row.kind), line);
        symbol->setDSFont(DS::Font::symbolSmall.font());
        symbol->setColor(keepAwakeColor(Look::recapTint(row.kind)));
        symbol->setFixedWidth(20);
        h->addWidget(symbol);
        h->addWidget(keepAwakePanelLabel(row.text, DS::Font::caption, DS::Color::primary, line), 1);
        column->addWidget(line);
    }
    return card;
}

QWidget *KeepAwakePanel::makeChoice()
{
    auto *box = new QWidget(m_content);
    box->setObjectName(u"keepAwake.choice"_s);
    box->setFixedHeight(int(KeepAwakeMetrics::choice));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *eyebrow = makeEyebrow(u"When I close the lid"_s, box);
    eyebrow->setFixedHeight(14);
    column->addWidget(eyebrow);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    const auto options = Look::lidOptions();
    for (int i = 0; i < options.size(); ++i) {
        const Look::LidOption option = options[i];
        QPointer<KeepAwakeModule> module = m_module;
        auto run = [module, choice = option.choice] {
            // The selected choice goes through the module too: it clears a stop.
            if (module)
                module->setLidChoice(choice);
        };
        auto *button = new KeepAwakeLidButton(option, option.choice == m_module->choice(), run, box);
        button->setObjectName(option.focusID);
        focus(button, option.focusID, 2 * i, 10, 2, 12, option.focusLabel, run);
        row->addWidget(button, 1);
    }
    column->addLayout(row);
    return box;
}

QWidget *KeepAwakePanel::makeHelperCard()
{
    auto *card = new KeepAwakeHelperCardBox(m_content);
    card->setObjectName(u"keepAwake.helperCard"_s);
    card->setFixedHeight(int(KeepAwakeMetrics::helperCard));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(12);
    auto *symbol = new DSSymbol(u"laptopcomputer"_s, card);
    symbol->setDSFont(DS::Font::symbolLarge.font());
    symbol->setColor(DS::Color::warn);
    row->addWidget(symbol);
    auto *text = new KeepAwakeWrapText(Look::helperCardText(m_module->helper()), DS::Font::caption.font(),
                                       DS::Color::primary, 2, card);
    text->setObjectName(u"keepAwake.helperText"_s);
    text->setFixedHeight(32);
    row->addWidget(text, 1);
    row->addSpacing(8);
    const bool installing = m_module->helper() == HelperState::installing;
    auto run = [this] { openDetail(u"keepAwake.helper"_s); };
    auto *button = new DSButton(installing ? u"Waiting…"_s : u"Set Up…"_s, std::nullopt,
                                DSPressStyle::of(DSPressStyle::Kind::secondary, 24, false), run, card);
    button->setObjectName(u"keepAwake.setUpHelper"_s);
    button->setEnabled(!installing);
    focus(button, u"keepAwake.setUpHelper"_s, 0, 20, 6, 12, u"Set up the lid helper"_s, run);
    row->addWidget(button);
    return card;
}

QWidget *KeepAwakePanel::makeHolders(const QList<KeepAwakeHolder> &holders)
{
    auto *card = new KeepAwakeCard(true, m_content);
    card->setObjectName(u"keepAwake.holders"_s);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *header = new QWidget(card);
    header->setFixedHeight(24);
    auto *h = new QHBoxLayout(header);
    h->setContentsMargins(12, 0, 12, 0);
    h->setSpacing(4);
    h->addWidget(makeEyebrow(u"Keeping it awake"_s, header));
    h->addStretch(1);
    auto openRadar = [this] { openDetail(u"keepAwake.radar"_s); };
    auto *link = new DSButton(Look::radarLinkText(m_layout.hiddenHolders), u"dot.radiowaves.left.and.right"_s,
                              DSPressStyle::of(DSPressStyle::Kind::plain, 20, false), openRadar, header);
    link->setObjectName(u"keepAwake.radarLink"_s);
    QPalette palette = link->palette();
    palette.setColor(QPalette::ButtonText, DS::Color::info);
    link->setPalette(palette);
    focus(link, u"keepAwake.radarLink"_s, 1, 30, 1, DS::Radius::control, u"Awake Radar"_s, openRadar);
    h->addWidget(link);
    column->addWidget(header);

    QPointer<KeepAwakeModule> module = m_module;
    auto stop = [module](KeepAwakeHolder::Stop kind) {
        if (!module)
            return;
        if (kind == KeepAwakeHolder::Stop::stay)
            module->endStay(u"manual"_s);
        else
            module->stopSession();
    };
    PanelFocusState &state = m_host.model ? m_host.model->focus() : *m_ownFocus;
    for (int i = 0; i < std::min<int>(m_layout.holderRows, int(holders.size())); ++i) {
        if (i > 0)
            column->addWidget(new RowSeparator(56, card));
        auto *row = new HolderRow(holders[i], 31 + i, stop, state, card);
        row->setObjectName(u"keepAwake.holder."_s + holders[i].id);
        column->addWidget(row);
    }
    return card;
}

QWidget *KeepAwakePanel::makeKeepNow()
{
    auto *box = new QWidget(m_content);
    box->setObjectName(u"keepAwake.keepNow"_s);
    box->setFixedHeight(28);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(makeEyebrow(u"Keep awake now"_s, box));
    row->addStretch(1);
    QPointer<KeepAwakeModule> module = m_module;
    auto start = [module](const KeepAwakeMode &mode) {
        if (module)
            module->startSession(mode, NotchClock::now());
    };
    const auto presets = Look::presets();
    for (int i = 0; i < presets.size(); ++i) {
        const auto preset = presets[i];
        auto run = [start, seconds = preset.seconds] { start(KeepAwakeMode::duration(seconds)); };
        auto *button = new DSButton(preset.title, std::nullopt, DSPressStyle::of(DSPressStyle::Kind::secondary, 24, false),
                                    run, box);
        const QString id = u"keepAwake.now."_s + QString::number(i);
        button->setObjectName(id);
        focus(button, id, i, 40, 6, 12, u"Keep awake "_s + preset.title, run);
        row->addWidget(button);
    }
    auto until = [start] { start(KeepAwakeMode::indefinite()); };
    auto *button = new DSButton(u"Until I stop"_s, std::nullopt, DSPressStyle::primary(DS::Color::accentFill, 24, false),
                                until, box);
    button->setObjectName(u"keepAwake.now.until"_s);
    focus(button, u"keepAwake.now.until"_s, 3, 40, 6, 12, u"Keep awake until I stop"_s, until);
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    const auto apps = m_host.runningApps;
    connect(button, &QWidget::customContextMenuRequested, button, [button, start, apps, module](const QPoint &at) {
        QMenu menu(button);
        QMenu *whileApp = menu.addMenu(u"While an App Runs"_s);
        const QList<std::pair<qint32, QString>> running = apps ? apps() : QList<std::pair<qint32, QString>>();
        for (const auto &app : running) {
            const qint32 pid = app.first;
            const QString name = app.second;
            whileApp->addAction(name, [start, pid, name] { start(KeepAwakeMode::whileProcess(pid, name)); });
        }
        if (module && module->devServers())
            menu.addAction(u"While Dev Servers Run"_s, [start] { start(KeepAwakeMode::whileDevServers()); });
        menu.exec(button->mapToGlobal(at));
    });
    row->addWidget(button);
    return box;
}

QWidget *KeepAwakePanel::makeSafety()
{
    auto *box = new QWidget(m_content);
    box->setObjectName(u"keepAwake.safetyRow"_s);
    box->setFixedHeight(16);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto *symbol = new DSSymbol(u"checkmark.shield"_s, box);
    symbol->setDSFont(DS::Font::symbolSmall.font());
    symbol->setColor(DS::Color::ok);
    row->addWidget(symbol);
    auto *text = keepAwakePanelLabel(Look::safetyText(batteryFloor()), DS::Font::footnote, DS::Color::secondary, box);
    text->setObjectName(u"keepAwake.safetyText"_s);
    row->addWidget(text, 1);
    auto run = [this] { openDetail(u"keepAwake.helper"_s); };
    auto *link = new DSButton(u"Safety ›"_s, std::nullopt, DSPressStyle::of(DSPressStyle::Kind::plain, 16, false), run,
                              box);
    link->setObjectName(u"keepAwake.safety"_s);
    focus(link, u"keepAwake.safety"_s, 0, 50, 6, DS::Radius::control, u"Safety"_s, run);
    row->addWidget(link);
    return box;
}

QList<std::pair<qint32, QString>> KeepAwakePanel::systemRunningApps()
{
    ProcWorkloadSource procs;
    const uint me = procs.currentUid();
    QHash<QString, std::pair<qint32, QString>> byID;
    for (const qint32 pid : procs.pids()) {
        if (pid < 1 || procs.effectiveUid(pid) != me)
            continue;
        QFile environ(u"/proc/%1/environ"_s.arg(pid));
        if (!environ.open(QIODevice::ReadOnly))
            continue;
        const QSet<QString> ids = RunningAppIDs::fromEnviron(environ.read(1 << 20));
        for (const QString &id : ids) {
            // The first process of an application is its main one.
            if (byID.contains(id))
                continue;
            const QString name = appDisplayName(id);
            if (!name.isEmpty())
                byID.insert(id, {pid, name});
        }
    }
    QList<std::pair<qint32, QString>> out = byID.values();
    std::sort(out.begin(), out.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    return out;
}

} // namespace quendle
