#include "Wembrel/stepaway/StepAwaySheet.h"

#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/GroupCard.h"
#include "DesignSystem/forms/DSToggleChip.h"
#include "DesignSystem/surfaces/RetireLater.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSMeasure.h"
#include "Wembrel/keepawake/KeepAwakeModule.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "Wembrel/stepaway/StepAwayTile.h"
#include "WembrelCore/foundation/SerialQueue.h"
#include "WembrelCore/hotkeys/HotkeyKeys.h"
#include "WembrelCore/keepawake/KeepAwakeKeys.h"
#include "WembrelCore/keepawake/StepAwayKeys.h"
#include "WembrelCore/phone/PhoneKeys.h"
#include "WembrelCore/settings/SettingObserver.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

namespace quendle {

namespace {

DSLabel *stepAwaySheetLabel(const QString &text, const QFont &font, const QColor &color)
{
    auto *label = new DSLabel(text);
    label->setDSFont(font);
    label->setColor(color);
    return label;
}

// A plain text button drawn in the info colour.
QPushButton *stepAwaySheetLink(const QString &title, const QString &name)
{
    auto *link = new QPushButton(title);
    link->setObjectName(name);
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setFont(DS::Font::footnote.font());
    link->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;color:%1;padding:0}"
                                       "QPushButton:disabled{color:%2}")
                            .arg(DS::Color::info.name(), DS::Color::secondary.name()));
    return link;
}

// The group-card look for a single row: card fill, radius and border.
class StepAwayAskCard : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        GroupCardStyle::paintBackground(p, QRectF(rect()), this);
        GroupCardStyle::paintBorder(p, QRectF(rect()), this);
    }
};

StepAway::PhoneStatus stepAwayPhoneStatusOf(ReminderChannel::Status status)
{
    switch (status) {
    case ReminderChannel::Status::ready:
        return StepAway::PhoneStatus::ready;
    case ReminderChannel::Status::noPermission:
        return StepAway::PhoneStatus::noPermission;
    case ReminderChannel::Status::noICloud:
        return StepAway::PhoneStatus::noICloud;
    case ReminderChannel::Status::testBuild:
        return StepAway::PhoneStatus::testBuild;
    }
    return StepAway::PhoneStatus::noICloud;
}

} // namespace

// --- phone status ---

StepAwayPhoneStatus::StepAwayPhoneStatus(Checks checks, QObject *parent)
    : QObject(parent)
    , m_checks(std::move(checks))
{
}

void StepAwayPhoneStatus::setStatus(StepAway::PhoneStatus status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
}

void StepAwayPhoneStatus::refresh(std::function<void()> done)
{
    const std::function<ReminderChannel::Status()> check = m_checks.status;
    QPointer<StepAwayPhoneStatus> self(this);
    auto work = [check, self, done = std::move(done)] {
        const ReminderChannel::Status answer = check ? check() : ReminderChannel::Status::noICloud;
        QObject *home = QCoreApplication::instance();
        auto store = [self, answer, done] {
            if (self)
                self->setStatus(stepAwayPhoneStatusOf(answer));
            if (done)
                done();
        };
        if (home)
            QMetaObject::invokeMethod(home, store, Qt::QueuedConnection);
    };
    if (m_checks.runOff)
        m_checks.runOff(std::move(work));
    else
        QThreadPool::globalInstance()->start(std::move(work));
}

void StepAwayPhoneStatus::requestAccessAndRefresh()
{
    setStatus(StepAway::PhoneStatus::checking);
    const std::function<void()> ask = m_checks.requestAccess;
    const std::function<ReminderChannel::Status()> check = m_checks.status;
    auto work = SerialQueue::delivering(
        this, nullptr,
        [ask] {
            if (ask)
                ask();
        },
        [this] { refresh(); });
    if (m_checks.runOff)
        m_checks.runOff(std::move(work));
    else
        QThreadPool::globalInstance()->start(std::move(work));
}

// --- sheet ---

StepAwaySheetView::StepAwaySheetView(KeepAwakeModule *module, SettingsStore &settings, NotchModel *model,
    StepAwayPhoneStatus &phoneStatus, Host host, QWidget *parent)
    : QWidget(parent)
    , m_module(module)
    , m_settings(settings)
    , m_model(model)
    , m_phone(phoneStatus)
    , m_host(std::move(host))
    , m_observer(new SettingObserver(settings, this))
{
    setObjectName(QStringLiteral("stepAwaySheet"));
    setFocusPolicy(Qt::StrongFocus);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    if (module)
        connect(module, &KeepAwakeModule::changed, this, &StepAwaySheetView::scheduleRebuild);
    connect(&m_phone, &StepAwayPhoneStatus::statusChanged, this, &StepAwaySheetView::scheduleRebuild);
    connect(m_observer, &SettingObserver::changed, this, [this] {
        // Turning phone alerts on or off asks the Reminders list again.
        const bool on = m_settings.value(Keys::phoneViaReminders);
        if (on != m_phoneOn && isVisible())
            m_phone.refresh();
        m_phoneOn = on;
        scheduleRebuild();
    });
    m_phoneOn = m_settings.value(Keys::phoneViaReminders);
    rebuild();
}

StepAwaySheetView::~StepAwaySheetView()
{
    *m_alive = false;
}

StepAwaySheetPlan::Inputs StepAwaySheetView::inputs()
{
    StepAwaySheetPlan::Inputs in;
    m_observer->clear();
    m_observer->track([&] {
        in.phoneAsked = m_settings.value(Keys::awayPhoneAsked);
        in.phoneOn = m_settings.value(Keys::phoneViaReminders);
        in.silence = m_settings.value(Keys::awaySilence);
        in.batteryFloor = m_settings.value(Keys::keepAwakeGuardrails).batteryFloor;
        in.shortcut = m_settings.value(Keys::awayHotkey).display();
        return 0;
    });
    if (in.shortcut && in.shortcut->isEmpty())
        in.shortcut.reset();
    if (m_module) {
        in.who = m_module->holderName();
        in.helper = m_module->helper();
    }
    in.phoneStatus = m_phone.status();
    in.sending = m_sending;
    in.testResult = m_testResult;
    return in;
}

void StepAwaySheetView::scheduleRebuild()
{
    if (m_rebuildQueued)
        return;
    m_rebuildQueued = true;
    // The clicked control may live inside the content being replaced.
    QTimer::singleShot(0, this, [this] { rebuild(); });
}

void StepAwaySheetView::rebuild()
{
    m_rebuildQueued = false;
    const double previousHeight = m_plan.height;
    m_plan = StepAwaySheetPlan::make(inputs());
    retireLater(m_body);
    m_body = new QWidget;
    m_body->setFixedHeight(int(m_plan.pageHeight));
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(StepAwayMetrics::gap));

    auto *caption = new QWidget;
    auto *captionLines = new QVBoxLayout(caption);
    captionLines->setContentsMargins(0, 0, 0, 0);
    captionLines->setSpacing(int(StepAwayMetrics::captionGap));
    for (qsizetype i = 0; i < m_plan.caption.size(); ++i) {
        auto *line = stepAwaySheetLabel(m_plan.caption.at(i), DS::Font::caption.font(), DS::Color::secondary);
        line->setObjectName(QStringLiteral("stepAwayCaption.") + QString::number(i));
        line->setElide(Qt::ElideRight);
        line->setFixedHeight(int(StepAwayMetrics::captionLine));
        captionLines->addWidget(line);
    }
    column->addWidget(caption);
    if (m_plan.asks)
        column->addWidget(askCard());
    column->addWidget(settingsCard());
    column->addWidget(footerRow());
    column->addStretch(1);
    layout()->addWidget(m_body);
    updateGeometry();
    if (m_built && previousHeight != m_plan.height && m_model && isVisible())
        m_model->adaptiveContentChanged();
    m_built = true;
}

QWidget *StepAwaySheetView::askCard()
{
    auto *card = new StepAwayAskCard;
    card->setObjectName(QStringLiteral("stepAwayAsk"));
    card->setFixedHeight(int(StepAwayMetrics::ask));
    auto *line = new QHBoxLayout(card);
    line->setContentsMargins(int(StepAwayMetrics::pad), 0, int(StepAwayMetrics::pad), 0);
    line->setSpacing(12);
    line->addWidget(new StepAwayTile(QStringLiteral("iphone")), 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto *title = stepAwaySheetLabel(StepAway::askTitle, DS::Font::headline.font(), DS::Color::primary);
    title->setElide(Qt::ElideRight);
    texts->addWidget(title);
    auto *sub = stepAwaySheetLabel(StepAway::askSub, DS::Font::footnote.font(), DS::Color::secondary);
    sub->setElide(Qt::ElideRight);
    texts->addWidget(sub);
    line->addLayout(texts, 1);
    line->addSpacing(8);
    auto *no = new DSButton(StepAwaySheetPlan::notNow, std::nullopt,
        DSPressStyle::of(DSPressStyle::Kind::secondary, StepAwaySheetPlan::askButtonHeight, false),
        [this] { declinePhone(); });
    no->setObjectName(QStringLiteral("stepAway.askNo"));
    line->addWidget(no, 0, Qt::AlignVCenter);
    auto *yes = new DSButton(StepAwaySheetPlan::turnOn, std::nullopt,
        DSPressStyle::primary(DS::Color::accentFill, StepAwaySheetPlan::askButtonHeight, false),
        [this] { setPhoneAlerts(true); });
    yes->setObjectName(QStringLiteral("stepAway.askYes"));
    line->addWidget(yes, 0, Qt::AlignVCenter);
    SettingsStore *settings = &m_settings;
    StepAwayPhoneStatus *phone = &m_phone;
    focus(no, QStringLiteral("stepAway.askNo"), [settings] { settings->setValue(Keys::awayPhoneAsked, true); });
    focus(yes, QStringLiteral("stepAway.askYes"), [settings, phone] { applyPhoneAlerts(true, *settings, *phone); });
    return card;
}

QWidget *StepAwaySheetView::settingRow(const QString &symbol, const QString &title, QWidget *second, QWidget *control)
{
    auto *content = new QWidget;
    auto *line = new QHBoxLayout(content);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    line->addWidget(new StepAwayTile(symbol), 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto *titleLabel = stepAwaySheetLabel(title, DS::Font::headline.font(), DS::Color::primary);
    titleLabel->setElide(Qt::ElideRight);
    texts->addWidget(titleLabel);
    texts->addWidget(second);
    line->addLayout(texts, 1);
    line->addSpacing(8);
    if (control)
        line->addWidget(control, 0, Qt::AlignVCenter);
    auto *row = new GroupRow(StepAwayMetrics::row, nullptr);
    auto *rowLayout = static_cast<QBoxLayout *>(row->layout());
    rowLayout->insertWidget(0, content, 1);
    rowLayout->setStretch(1, 0);
    row->setFixedHeight(int(StepAwayMetrics::row));
    return row;
}

QWidget *StepAwaySheetView::settingsCard()
{
    auto *card = new GroupCard;
    card->setObjectName(QStringLiteral("stepAwaySettings"));

    // Lid.
    auto *lidSub = stepAwaySheetLabel(m_plan.lid.sub, DS::Font::footnote.font(), DS::Color::secondary);
    lidSub->setElide(Qt::ElideRight);
    QWidget *lidControl = nullptr;
    if (m_plan.lidControl == StepAwaySheetPlan::LidControl::check) {
        auto *check = new DSSymbol(QStringLiteral("checkmark.circle.fill"));
        check->setDSFont(DS::Font::symbolLarge.font());
        check->setColor(DS::Color::ok);
        check->setAccessibleName(StepAwaySheetPlan::allowedLabel);
        check->setObjectName(QStringLiteral("stepAway.lidAllowed"));
        lidControl = check;
    } else if (m_plan.lidControl == StepAwaySheetPlan::LidControl::button) {
        auto *button = new DSButton(*m_plan.lid.button, std::nullopt,
            DSPressStyle::of(DSPressStyle::Kind::secondary, StepAwaySheetPlan::askButtonHeight, false),
            [this] { installHelper(); });
        button->setObjectName(QStringLiteral("stepAway.allowLid"));
        button->setEnabled(m_plan.lidButtonEnabled);
        button->setToolTip(StepAwaySheetPlan::installTooltip);
        QPointer<KeepAwakeModule> module = m_module;
        focus(button, QStringLiteral("stepAway.allowLid"), [module] {
            if (module)
                module->installHelper();
        });
        lidControl = button;
    }
    auto *lidRow = settingRow(QStringLiteral("laptopcomputer"), m_plan.lid.title, lidSub, lidControl);
    lidRow->setObjectName(QStringLiteral("stepAwayLidRow"));
    card->addRow(lidRow);
    card->addRow(new RowSeparator(StepAwaySheetPlan::separatorInset));

    // Phone.
    if (m_plan.phoneRowShown) {
        auto *status = new QWidget;
        auto *statusLine = new QHBoxLayout(status);
        statusLine->setContentsMargins(0, 0, 0, 0);
        statusLine->setSpacing(4);
        auto *text = stepAwaySheetLabel(m_plan.phoneLine, DS::Font::footnote.font(), DS::Color::secondary);
        text->setObjectName(QStringLiteral("stepAwayPhoneLine"));
        text->setElide(Qt::ElideRight);
        statusLine->addWidget(text, 0);
        if (m_plan.sendTestShown) {
            statusLine->addWidget(
                stepAwaySheetLabel(QStringLiteral("\u00B7"), DS::Font::footnote.font(), DS::Color::secondary));
            auto *send = stepAwaySheetLink(m_plan.sendTestTitle, QStringLiteral("stepAway.sendTest"));
            send->setEnabled(m_plan.sendTestEnabled);
            connect(send, &QPushButton::clicked, this, &StepAwaySheetView::sendTest);
            statusLine->addWidget(send);
        }
        if (m_plan.link) {
            statusLine->addWidget(
                stepAwaySheetLabel(QStringLiteral("\u2014"), DS::Font::footnote.font(), DS::Color::secondary));
            auto *link = stepAwaySheetLink(*m_plan.link, QStringLiteral("stepAway.remindersLink"));
            connect(link, &QPushButton::clicked, this, &StepAwaySheetView::openRemindersSettings);
            statusLine->addWidget(link);
        }
        statusLine->addStretch(1);
        auto *toggle = new DSToggleChip(m_plan.phoneOn ? QStringLiteral("On") : QStringLiteral("Off"), m_plan.phoneOn);
        toggle->setObjectName(QStringLiteral("stepAway.phone"));
        toggle->setAccessibleName(StepAway::phoneTitle);
        connect(toggle, &DSToggleChip::onChanged, this, [this](bool on) { setPhoneAlerts(on); });
        SettingsStore *settings = &m_settings;
        StepAwayPhoneStatus *phone = &m_phone;
        focus(toggle, QStringLiteral("stepAway.phone"),
            [settings, phone] { applyPhoneAlerts(!settings->value(Keys::phoneViaReminders), *settings, *phone); });
        auto *phoneRow = settingRow(QStringLiteral("iphone"), StepAway::phoneTitle, status, toggle);
        phoneRow->setObjectName(QStringLiteral("stepAwayPhoneRow"));
        card->addRow(phoneRow);
        card->addRow(new RowSeparator(StepAwaySheetPlan::separatorInset));
    }

    // Silence.
    auto *silenceSub = stepAwaySheetLabel(StepAway::silenceSub, DS::Font::footnote.font(), DS::Color::secondary);
    auto *silence = new DSToggleChip(m_plan.silenceOn ? QStringLiteral("On") : QStringLiteral("Off"), m_plan.silenceOn);
    silence->setObjectName(QStringLiteral("stepAway.silence"));
    silence->setAccessibleName(StepAway::silenceTitle);
    connect(silence, &DSToggleChip::onChanged, this, &StepAwaySheetView::setSilence);
    SettingsStore *settings = &m_settings;
    focus(silence, QStringLiteral("stepAway.silence"),
        [settings] { settings->setValue(Keys::awaySilence, !settings->value(Keys::awaySilence)); });
    auto *silenceRow = settingRow(QStringLiteral("speaker.slash"), StepAway::silenceTitle, silenceSub, silence);
    silenceRow->setObjectName(QStringLiteral("stepAwaySilenceRow"));
    card->addRow(silenceRow);
    return card;
}

QWidget *StepAwaySheetView::footerRow()
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("stepAwayFooter"));
    row->setFixedHeight(int(StepAwayMetrics::footer));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    if (m_plan.footer) {
        auto *text = stepAwaySheetLabel(*m_plan.footer, DS::Font::footnote.font(), DS::Color::secondary);
        text->setObjectName(QStringLiteral("stepAwayFooterLine"));
        text->setElide(Qt::ElideRight);
        line->addWidget(text, 1, Qt::AlignVCenter);
    } else {
        line->addStretch(1);
    }
    line->addSpacing(8);
    auto *cancelButton = new DSButton(StepAwaySheetPlan::cancel, std::nullopt,
        DSPressStyle::of(DSPressStyle::Kind::secondary, 28, false), [this] { this->cancel(); });
    cancelButton->setObjectName(QStringLiteral("stepAway.cancel"));
    line->addWidget(cancelButton, 0, Qt::AlignVCenter);
    auto *lock = new DSButton(StepAway::primaryTitle, QStringLiteral("lock.fill"),
        DSPressStyle::primary(DS::Color::accentFill, 28, false), [this] { lockAndStepAway(); });
    lock->setObjectName(QStringLiteral("stepAway.lock"));
    line->addWidget(lock, 0, Qt::AlignVCenter);
    focus(cancelButton, QStringLiteral("stepAway.cancel"), [this] { this->cancel(); });
    focus(lock, QStringLiteral("stepAway.lock"), [this] { lockAndStepAway(); });
    return row;
}

void StepAwaySheetView::focus(QWidget *target, const QString &id, std::function<void()> action)
{
    if (!m_model)
        return;
    for (const StepAwaySheetPlan::FocusStop &stop : StepAwaySheetPlan::focusStops(m_plan)) {
        if (stop.id != id)
            continue;
        const double radius = stop.controlRadius ? DS::Radius::control : stop.radius;
        new PanelFocusable(target, id, stop.slot, radius, stop.label,
            PanelFocusable::Actions { std::move(action), {}, {}, {} }, m_model->focus());
        return;
    }
}

// --- actions ---

void StepAwaySheetView::declinePhone()
{
    m_settings.setValue(Keys::awayPhoneAsked, true);
}

void StepAwaySheetView::setPhoneAlerts(bool on)
{
    m_testResult.reset();
    applyPhoneAlerts(on, m_settings, m_phone);
    scheduleRebuild();
}

void StepAwaySheetView::applyPhoneAlerts(bool on, SettingsStore &settings, StepAwayPhoneStatus &phoneStatus)
{
    // Answering either way settles the question for good.
    settings.setValue(Keys::awayPhoneAsked, true);
    settings.setValue(Keys::phoneViaReminders, on);
    if (on)
        phoneStatus.requestAccessAndRefresh();
}

void StepAwaySheetView::setSilence(bool on)
{
    m_settings.setValue(Keys::awaySilence, on);
}

void StepAwaySheetView::sendTest()
{
    if (m_sending)
        return;
    m_sending = true;
    scheduleRebuild();
    std::weak_ptr<bool> alive = m_alive;
    QPointer<StepAwaySheetView> self(this);
    auto done = [alive, self](std::optional<QString> failure) {
        if (alive.expired() || !self)
            return;
        self->m_testResult = StepAwaySheetPlan::testOutcome(failure);
        self->m_sending = false;
        self->scheduleRebuild();
    };
    if (m_host.sendTest)
        m_host.sendTest(StepAwaySheetPlan::testTitle, StepAwaySheetPlan::testBody, std::move(done));
    else
        done(QStringLiteral("Phone alerts aren't available here."));
}

void StepAwaySheetView::openRemindersSettings()
{
    if (m_host.openRemindersSettings)
        m_host.openRemindersSettings();
}

void StepAwaySheetView::installHelper()
{
    if (m_module && m_plan.lidButtonEnabled)
        m_module->installHelper();
}

void StepAwaySheetView::cancel()
{
    if (m_model)
        m_model->closeDetail();
}

void StepAwaySheetView::lockAndStepAway()
{
    const bool silence = m_settings.value(Keys::awaySilence);
    if (m_model)
        m_model->closeDetail();
    if (m_host.stepAway)
        m_host.stepAway(silence);
}

QSize StepAwaySheetView::sizeHint() const
{
    return QSize(QWidget::sizeHint().width(), int(m_plan.pageHeight));
}

void StepAwaySheetView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_phone.refresh();
    if (m_model)
        m_model->adaptiveContentChanged();
}

void StepAwaySheetView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        lockAndStepAway();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quendle
