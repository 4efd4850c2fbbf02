#include "Wembrel/keepawake/KeepAwakeSettingsView.h"

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/forms/ChromeButton.h"
#include "DesignSystem/forms/DSFormRow.h"
#include "DesignSystem/forms/DSFormSection.h"
#include "DesignSystem/forms/DSSlider.h"
#include "DesignSystem/forms/DSToggleChip.h"
#include "DesignSystem/forms/FormSearchHit.h"
#include "DesignSystem/forms/FormText.h"
#include "DesignSystem/tokens/DSChrome.h"
#include "Wembrel/keepawake/KeepAwakeModule.h"
#include "Wembrel/stepaway/StepAwaySettings.h"
#include "WembrelCore/keepawake/KeepAwakeKeys.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/settings/SettingObserver.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "WembrelCore/timers/ClockFormat.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimeZone>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace quendle {

namespace {

DSLabel *keepAwakeSettingsLabel(const QString &text, const QFont &font, const QColor &color)
{
    auto *label = new DSLabel(text);
    label->setDSFont(font);
    label->setColor(color);
    return label;
}

DSToggleChip *keepAwakeSettingsToggle(const QString &title, bool on)
{
    auto *chip = new DSToggleChip(on ? QStringLiteral("On") : QStringLiteral("Off"), on);
    chip->setObjectName(title);
    chip->setAccessibleName(title);
    return chip;
}

void keepAwakeSettingsShow(DSToggleChip *chip, bool on)
{
    chip->setOn(on);
    chip->setText(on ? QStringLiteral("On") : QStringLiteral("Off"));
}

// Out of the page at once (so lookups no longer find it), deleted once its click is over.
void keepAwakeSettingsDrop(QWidget *widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

} // namespace

KeepAwakeSettingsView::KeepAwakeSettingsView(
    SettingsStore &settings, KeepAwakeModule *module, Host host, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_module(module)
    , m_host(std::move(host))
    , m_observer(new SettingObserver(settings, this))
{
    setObjectName(QStringLiteral("keepAwakeSettings"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    column->addWidget(manualSection());
    column->addWidget(automaticSectionView());
    column->addWidget(lidSection());
    column->addWidget(safetySection());
    auto *away = new DSFormSection(KeepAwakeSettingsPlan::stepAwayTitle, KeepAwakeSettingsPlan::stepAwayFooter);
    m_stepAway = new StepAwaySettingsSection(settings, m_host.away);
    away->addRow(m_stepAway);
    column->addWidget(away);
    column->addWidget(activitySection());
    column->addStretch(1);

    connect(m_observer, &SettingObserver::changed, this, &KeepAwakeSettingsView::refresh);
    if (module)
        connect(module, &KeepAwakeModule::changed, this, &KeepAwakeSettingsView::refreshModule);
    refresh();
    refreshModule();
}

DSFormSection *KeepAwakeSettingsView::manualSection()
{
    auto *section = new DSFormSection(KeepAwakeSettingsPlan::manualTitle, std::nullopt);
    m_displaySleep = keepAwakeSettingsToggle(KeepAwakeSettingsPlan::displaySleepTitle, false);
    connect(m_displaySleep, &DSToggleChip::onChanged, this,
        [this](bool on) { m_settings.setValue(Keys::keepAwakeAllowDisplaySleep, on); });
    auto *row = new DSFormRow(KeepAwakeSettingsPlan::displaySleepTitle, KeepAwakeSettingsPlan::displaySleepHelp,
        std::nullopt, false, m_displaySleep);
    row->setObjectName(KeepAwakeSettingsPlan::displaySleepTitle);
    section->addRow(row);
    return section;
}

QWidget *KeepAwakeSettingsView::sliderRow(
    DSSlider **slider, DSLabel **label, const KeepAwakeSettingsPlan::Slider &range, std::function<void(double)> write)
{
    auto *box = new QWidget;
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    *slider = new DSSlider(range.lower, range.lower, range.upper, range.step, DS::Chrome::accent(), std::nullopt, {});
    (*slider)->setFixedWidth(int(KeepAwakeSettingsPlan::sliderWidth));
    connect(*slider, &DSSlider::valueChanged, this, [write = std::move(write)](double v) { write(v); });
    *label = keepAwakeSettingsLabel(QString(), DS::Chrome::Font::row(), DS::Chrome::secondaryLabel());
    (*label)->setTabularDigits(true);
    (*label)->setFixedWidth(int(range.labelWidth));
    (*label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(*slider, 0, Qt::AlignVCenter);
    line->addWidget(*label, 0, Qt::AlignVCenter);
    return box;
}

DSFormSection *KeepAwakeSettingsView::automaticSectionView()
{
    m_automatic = new DSFormSection(KeepAwakeSettingsPlan::automaticTitle, KeepAwakeSettingsPlan::automaticFooter);
    QWidget *grace
        = sliderRow(&m_grace, &m_graceLabel, KeepAwakeSettingsPlan::grace, [this](double v) { setGrace(v); });
    m_grace->setObjectName(KeepAwakeSettingsPlan::graceTitle);
    m_graceLabel->setObjectName(QStringLiteral("graceLabel"));
    auto *graceRow = new DSFormRow(
        KeepAwakeSettingsPlan::graceTitle, KeepAwakeSettingsPlan::graceHelp, std::nullopt, false, grace);
    graceRow->setObjectName(KeepAwakeSettingsPlan::graceTitle);
    m_automatic->addRow(graceRow);

    auto *rules = new QWidget;
    m_rulesHolder = new QVBoxLayout(rules);
    m_rulesHolder->setContentsMargins(0, 0, 0, 0);
    fillRulesRow();
    m_automatic->addRow(rules);

    const QStringList searchTitles { KeepAwakeSettingsPlan::commandsSearchTitle };
    auto *builtIn = new QWidget;
    auto *builtInLine = new QHBoxLayout(builtIn);
    builtInLine->setContentsMargins(int(DSFormRow::horizontalPadding), 4, int(DSFormRow::horizontalPadding), 4);
    auto *builtInText = new DSWrappingText(KeepAwakeSettingsPlan::builtInLine(), DS::Chrome::Font::caption(),
        DS::Chrome::secondaryLabel(), Qt::AlignLeft | Qt::AlignTop);
    builtInText->setObjectName(QStringLiteral("builtIn"));
    builtInLine->addWidget(builtInText);
    m_automatic->addRow(formSearchHit(builtIn, searchTitles));

    auto *commands = new QWidget;
    m_commands = new QVBoxLayout(commands);
    m_commands->setContentsMargins(0, 0, 0, 0);
    m_commands->setSpacing(0);
    m_automatic->addRow(commands);

    auto *add = new QWidget;
    auto *addLine = new QHBoxLayout(add);
    addLine->setContentsMargins(int(DSFormRow::horizontalPadding), int(DSFormRow::verticalPadding),
        int(DSFormRow::horizontalPadding), int(DSFormRow::verticalPadding));
    addLine->setSpacing(8);
    m_commandField = new QLineEdit;
    m_commandField->setObjectName(QStringLiteral("commandField"));
    m_commandField->setPlaceholderText(KeepAwakeSettingsPlan::addPlaceholder);
    connect(m_commandField, &QLineEdit::returnPressed, this, &KeepAwakeSettingsView::addCustomRule);
    auto *addButtonView = new ChromeButton(KeepAwakeSettingsPlan::addButton, ChromeButton::Kind::standard);
    addButtonView->setObjectName(QStringLiteral("addCommand"));
    connect(addButtonView, &QAbstractButton::clicked, this, &KeepAwakeSettingsView::addCustomRule);
    addLine->addWidget(m_commandField, 1);
    addLine->addWidget(addButtonView);
    m_automatic->addRow(formSearchHit(add, searchTitles));
    return m_automatic;
}

DSFormSection *KeepAwakeSettingsView::lidSection()
{
    auto *section = new DSFormSection(KeepAwakeSettingsPlan::lidTitle, KeepAwakeSettingsPlan::lidFooter);
    auto *helper = new QWidget;
    m_helperHolder = new QVBoxLayout(helper);
    m_helperHolder->setContentsMargins(0, 0, 0, 0);
    fillHelperRow();
    section->addRow(helper);
    QWidget *hours = sliderRow(
        &m_lidHours, &m_lidHoursLabel, KeepAwakeSettingsPlan::lidHours, [this](double v) { setLidHours(v); });
    m_lidHours->setObjectName(KeepAwakeSettingsPlan::longestRunTitle);
    auto *row = new DSFormRow(KeepAwakeSettingsPlan::longestRunTitle, std::nullopt, std::nullopt, false, hours);
    row->setObjectName(KeepAwakeSettingsPlan::longestRunTitle);
    section->addRow(row);
    return section;
}

DSFormSection *KeepAwakeSettingsView::safetySection()
{
    auto *section = new DSFormSection(KeepAwakeSettingsPlan::safetyTitle, KeepAwakeSettingsPlan::safetyFooter);
    QWidget *floorBox
        = sliderRow(&m_floor, &m_floorLabel, KeepAwakeSettingsPlan::floor, [this](double v) { setFloor(v); });
    m_floor->setObjectName(KeepAwakeSettingsPlan::floorTitle);
    m_floorLabel->setObjectName(QStringLiteral("floorLabel"));
    auto *floorRow = new DSFormRow(KeepAwakeSettingsPlan::floorTitle, std::nullopt, std::nullopt, false, floorBox);
    floorRow->setObjectName(KeepAwakeSettingsPlan::floorTitle);
    section->addRow(floorRow);
    m_charging = keepAwakeSettingsToggle(KeepAwakeSettingsPlan::chargingTitle, false);
    connect(m_charging, &DSToggleChip::onChanged, this, &KeepAwakeSettingsView::setOnlyWhileCharging);
    auto *chargingRow
        = new DSFormRow(KeepAwakeSettingsPlan::chargingTitle, std::nullopt, std::nullopt, false, m_charging);
    chargingRow->setObjectName(KeepAwakeSettingsPlan::chargingTitle);
    section->addRow(chargingRow);
    return section;
}

DSFormSection *KeepAwakeSettingsView::activitySection()
{
    auto *section = new DSFormSection(KeepAwakeSettingsPlan::activityTitle, std::nullopt);
    auto *box = new QWidget;
    m_activityBox = new QVBoxLayout(box);
    m_activityBox->setContentsMargins(int(DSFormRow::horizontalPadding), int(DSFormRow::verticalPadding),
        int(DSFormRow::horizontalPadding), int(DSFormRow::verticalPadding));
    section->addRow(box);
    return section;
}

void KeepAwakeSettingsView::refresh()
{
    m_observer->clear();
    m_observer->track([this] {
        keepAwakeSettingsShow(m_displaySleep, m_settings.value(Keys::keepAwakeAllowDisplaySleep));
        const qint64 grace = m_settings.value(Keys::keepAwakeGraceSeconds);
        m_grace->setValue(double(grace));
        m_graceLabel->setText(KeepAwakeSettingsPlan::graceLabel(grace));
        const double hours = m_settings.value(Keys::keepAwakeLidHours);
        m_lidHours->setValue(hours);
        m_lidHoursLabel->setText(KeepAwakeSettingsPlan::lidHoursLabel(hours));
        const GuardrailPolicy policy = m_settings.value(Keys::keepAwakeGuardrails);
        m_floor->setValue(double(std::max<qint64>(policy.batteryFloor, 5)));
        m_floorLabel->setText(KeepAwakeSettingsPlan::floorLabel(policy.batteryFloor));
        keepAwakeSettingsShow(m_charging, policy.onlyWhileCharging);
        const QList<WorkloadRule> commands = m_settings.value(Keys::keepAwakeCustomRules);
        if (commands != m_shownCommands || !m_commandRows) {
            m_shownCommands = commands;
            rebuildCommands();
        }
        return 0;
    });
}

void KeepAwakeSettingsView::refreshModule()
{
    fillRulesRow();
    fillHelperRow();
    rebuildActivity();
}

void KeepAwakeSettingsView::fillRulesRow()
{
    const KeepAwakeRules rules = m_module ? m_module->rules() : KeepAwakeRules {};
    if (rules.summary() == m_shownRules && !m_rulesHolder->isEmpty())
        return;
    m_shownRules = rules.summary();
    while (QLayoutItem *item = m_rulesHolder->takeAt(0)) {
        keepAwakeSettingsDrop(item->widget());
        delete item;
    }
    auto *button = new ChromeButton(KeepAwakeSettingsPlan::rulesButton, ChromeButton::Kind::standard);
    button->setObjectName(KeepAwakeSettingsPlan::rulesButton);
    connect(button, &QAbstractButton::clicked, this, [this] { openDetail(KeepAwakeRules::detailID); });
    auto *row = new DSFormRow(KeepAwakeSettingsPlan::rulesRowTitle, m_shownRules, std::nullopt, false, button);
    row->setObjectName(KeepAwakeSettingsPlan::rulesRowTitle);
    m_rulesHolder->addWidget(row);
}

void KeepAwakeSettingsView::fillHelperRow()
{
    const HelperState helper = m_module ? m_module->helper() : HelperState::unknown;
    if (helper == m_shownHelper)
        return;
    m_shownHelper = helper;
    while (QLayoutItem *item = m_helperHolder->takeAt(0)) {
        keepAwakeSettingsDrop(item->widget());
        delete item;
    }
    auto *button = new ChromeButton(KeepAwakeSettingsPlan::helperButton, ChromeButton::Kind::standard);
    button->setObjectName(KeepAwakeSettingsPlan::helperButton);
    connect(button, &QAbstractButton::clicked, this, [this] { openDetail(KeepAwakeSettingsPlan::helperDetailID); });
    auto *row = new DSFormRow(KeepAwakeSettingsPlan::helperRowTitle, KeepAwakeSettingsPlan::helperStatusText(helper),
        std::nullopt, false, button);
    row->setObjectName(KeepAwakeSettingsPlan::helperRowTitle);
    m_helperHolder->addWidget(row);
}

void KeepAwakeSettingsView::rebuildCommands()
{
    keepAwakeSettingsDrop(m_commandRows);
    m_commandRows = new QWidget;
    auto *rows = new QVBoxLayout(m_commandRows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    const QStringList searchTitles { KeepAwakeSettingsPlan::commandsSearchTitle };
    QFont mono = DS::Chrome::Font::row();
    mono.setFamily(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    for (const WorkloadRule &rule : std::as_const(m_shownCommands)) {
        auto *row = new QWidget;
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(int(DSFormRow::horizontalPadding), 4, int(DSFormRow::horizontalPadding), 4);
        auto *match = keepAwakeSettingsLabel(rule.match, mono, DS::Chrome::label());
        match->setObjectName(QStringLiteral("command"));
        line->addWidget(match, 1, Qt::AlignVCenter);
        auto *remove = new QToolButton;
        remove->setObjectName(QStringLiteral("removeCommand"));
        remove->setAutoRaise(true);
        remove->setText(QStringLiteral("\u2296"));
        remove->setStyleSheet(QStringLiteral("QToolButton{border:none;color:%1}").arg(DS::Chrome::error().name()));
        remove->setAccessibleName(QStringLiteral("Remove ") + rule.match);
        connect(remove, &QToolButton::clicked, this, [this, rule] { removeCustomRule(rule); });
        line->addWidget(remove, 0, Qt::AlignVCenter);
        rows->addWidget(formSearchHit(row, searchTitles));
    }
    m_commands->addWidget(m_commandRows);
}

void KeepAwakeSettingsView::rebuildActivity()
{
    const QDateTime now = m_host.now ? m_host.now() : NotchClock::now();
    KeepAwakeSettingsPlan::Activity next = m_module
        ? KeepAwakeSettingsPlan::activity(
            m_module->log(), now, QTimeZone::systemTimeZone(), ClockFormat::systemUses24Hour())
        : KeepAwakeSettingsPlan::activity({}, now, QTimeZone::systemTimeZone(), true);
    if (m_activityRows && next.summary == m_activity.summary && next.log == m_activity.log)
        return;
    m_activity = std::move(next);
    keepAwakeSettingsDrop(m_activityRows);
    m_activityRows = new QWidget;
    auto *column = new QVBoxLayout(m_activityRows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    const QFont caption = DS::Chrome::Font::caption();
    QFont bold = caption;
    bold.setBold(true);
    if (m_activity.nothingYet) {
        auto *nothing = keepAwakeSettingsLabel(
            KeepAwakeSettingsPlan::nothingYet, DS::Chrome::Font::row(), DS::Chrome::secondaryLabel());
        nothing->setObjectName(QStringLiteral("nothingYet"));
        column->addWidget(nothing);
    }
    for (const KeepAwakeSettingsPlan::SummaryRow &row : std::as_const(m_activity.summary)) {
        auto *line = new QHBoxLayout;
        auto *label = keepAwakeSettingsLabel(row.label, DS::Chrome::Font::row(), DS::Chrome::label());
        label->setObjectName(QStringLiteral("summaryLabel"));
        line->addWidget(label, 1);
        auto *value = keepAwakeSettingsLabel(row.duration, DS::Chrome::Font::row(), DS::Chrome::secondaryLabel());
        value->setTabularDigits(true);
        line->addWidget(value, 0);
        column->addLayout(line);
    }
    auto *divider = new QFrame;
    divider->setObjectName(QStringLiteral("activityDivider"));
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background:%1").arg(DS::Chrome::separator().name(QColor::HexArgb)));
    column->addWidget(divider);
    for (const KeepAwakeSettingsPlan::LogRow &row : std::as_const(m_activity.log)) {
        auto *line = new QHBoxLayout;
        line->setSpacing(8);
        auto *date = keepAwakeSettingsLabel(row.date, caption, DS::Chrome::secondaryLabel());
        date->setFixedWidth(130);
        line->addWidget(date, 0, Qt::AlignVCenter);
        auto *event = keepAwakeSettingsLabel(row.event, bold, DS::Chrome::label());
        event->setObjectName(QStringLiteral("logEvent"));
        line->addWidget(event, 0, Qt::AlignVCenter);
        auto *reason = keepAwakeSettingsLabel(row.reason, caption, DS::Chrome::secondaryLabel());
        reason->setElide(Qt::ElideRight);
        line->addWidget(reason, 1, Qt::AlignVCenter);
        column->addLayout(line);
    }
    m_activityBox->addWidget(m_activityRows);
}

void KeepAwakeSettingsView::showRuleError()
{
    if (DSWrappingText *footer = m_automatic->footer()) {
        footer->setText(m_ruleError.value_or(KeepAwakeSettingsPlan::automaticFooter));
        footer->setColor(m_ruleError ? DS::Chrome::warnText() : DS::Chrome::secondaryLabel());
    }
}

void KeepAwakeSettingsView::addCustomRule()
{
    const KeepAwakeSettingsPlan::AddResult result
        = KeepAwakeSettingsPlan::addCustomRule(m_settings.value(Keys::keepAwakeCustomRules), m_commandField->text());
    m_ruleError = result.error;
    showRuleError();
    if (result.clearField)
        m_commandField->clear();
    if (!result.store)
        return;
    m_settings.setValue(Keys::keepAwakeCustomRules, result.rules);
    // Automatic mode on: arm it again so the new command counts at once.
    if (m_module && m_module->isRunning() && m_module->autoEnabled())
        m_module->setAuto(true, false);
}

void KeepAwakeSettingsView::removeCustomRule(const WorkloadRule &rule)
{
    m_settings.setValue(Keys::keepAwakeCustomRules,
        KeepAwakeSettingsPlan::removeCustomRule(m_settings.value(Keys::keepAwakeCustomRules), rule));
}

void KeepAwakeSettingsView::openDetail(const QString &routeID)
{
    if (m_host.openDetail)
        m_host.openDetail(routeID);
}

void KeepAwakeSettingsView::setGrace(double seconds)
{
    m_settings.setValue(Keys::keepAwakeGraceSeconds, KeepAwakeSettingsPlan::graceSeconds(seconds));
}

void KeepAwakeSettingsView::setLidHours(double hours)
{
    m_settings.setValue(Keys::keepAwakeLidHours,
        std::clamp(
            std::round(hours * 2) / 2, KeepAwakeSettingsPlan::lidHours.lower, KeepAwakeSettingsPlan::lidHours.upper));
}

// Each write reads the policy again and changes one field.
void KeepAwakeSettingsView::setFloor(double floor)
{
    const qint64 value = qint64(
        std::llround(std::clamp(floor, KeepAwakeSettingsPlan::floor.lower, KeepAwakeSettingsPlan::floor.upper)));
    m_settings.modify(Keys::keepAwakeGuardrails, [value](GuardrailPolicy &policy) { policy.batteryFloor = value; });
}

void KeepAwakeSettingsView::setOnlyWhileCharging(bool on)
{
    m_settings.modify(Keys::keepAwakeGuardrails, [on](GuardrailPolicy &policy) { policy.onlyWhileCharging = on; });
}

} // namespace quendle
