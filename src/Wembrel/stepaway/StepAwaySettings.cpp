#include "Wembrel/stepaway/StepAwaySettings.h"

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSegmented.h"
#include "DesignSystem/forms/ChromeButton.h"
#include "DesignSystem/forms/DSFormRow.h"
#include "DesignSystem/forms/DSSlider.h"
#include "DesignSystem/forms/DSToggleChip.h"
#include "DesignSystem/forms/FormText.h"
#include "DesignSystem/tokens/DSChrome.h"
#include "Wembrel/stepaway/AwayController.h"
#include "WembrelCore/keepawake/StepAwayKeys.h"
#include "WembrelCore/settings/SettingObserver.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace quendle {

namespace {

DSLabel *stepAwaySettingsLabel(const QString &text, const QFont &font, const QColor &color)
{
    auto *label = new DSLabel(text);
    label->setDSFont(font);
    label->setColor(color);
    return label;
}

DSToggleChip *stepAwaySettingsToggle(const QString &title, bool on)
{
    auto *chip = new DSToggleChip(on ? QStringLiteral("On") : QStringLiteral("Off"), on);
    chip->setObjectName(title);
    chip->setAccessibleName(title);
    return chip;
}

} // namespace

StepAwaySettingsSection::StepAwaySettingsSection(SettingsStore &settings, AwayController *away, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_away(away)
    , m_observer(new SettingObserver(settings, this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Status.
    m_status = new DSWrappingText(
        QString(), DS::Chrome::Font::row(), DS::Chrome::okText(), Qt::AlignRight | Qt::AlignVCenter);
    m_status->setObjectName(QStringLiteral("stepAwayStatus"));
    m_status->setMaximumWidth(360);
    auto *statusRow = new DSFormRow(StepAwaySettingsPlan::statusTitle, std::nullopt, std::nullopt, false, m_status);
    statusRow->setObjectName(StepAwaySettingsPlan::statusTitle);
    column->addWidget(statusRow);
    if (away) {
        m_method = away->method();
        connect(away, &AwayController::methodChanged, this, [this] {
            if (m_away)
                setMethod(m_away->method());
        });
    }

    // Away for at most.
    auto *cap = new QWidget;
    auto *capLine = new QHBoxLayout(cap);
    capLine->setContentsMargins(0, 0, 0, 0);
    capLine->setSpacing(8);
    m_cap = new DSSlider(m_settings.value(Keys::awayCapHours), StepAwaySettingsPlan::capLower,
        StepAwaySettingsPlan::capUpper, StepAwaySettingsPlan::capStep, DS::Chrome::accent(), std::nullopt, {});
    m_cap->setObjectName(QStringLiteral("stepAwayCap"));
    m_cap->setFixedWidth(176);
    connect(m_cap, &DSSlider::valueChanged, this, &StepAwaySettingsSection::setCapHours);
    m_capLabel = stepAwaySettingsLabel(QString(), DS::Chrome::Font::row(), DS::Chrome::secondaryLabel());
    m_capLabel->setObjectName(QStringLiteral("stepAwayCapLabel"));
    m_capLabel->setTabularDigits(true);
    m_capLabel->setFixedWidth(int(StepAwaySettingsPlan::capLabelWidth));
    m_capLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    capLine->addWidget(m_cap, 0, Qt::AlignVCenter);
    capLine->addWidget(m_capLabel, 0, Qt::AlignVCenter);
    auto *capRow = new DSFormRow(StepAwaySettingsPlan::capTitle, std::nullopt, std::nullopt, false, cap);
    capRow->setObjectName(StepAwaySettingsPlan::capTitle);
    column->addWidget(capRow);

    // Switches bound to their settings.
    const auto addSwitch = [&](const QString &title, const SettingKey<bool> &key, const std::optional<QString> &help) {
        DSToggleChip *chip = stepAwaySettingsToggle(title, m_settings.value(key));
        connect(chip, &DSToggleChip::onChanged, this, [this, key](bool on) { m_settings.setValue(key, on); });
        m_switches.append({ key, chip });
        auto *row = new DSFormRow(title, help, std::nullopt, false, chip);
        row->setObjectName(title);
        column->addWidget(row);
    };
    addSwitch(StepAwaySettingsPlan::sleepWhenDoneTitle, Keys::awaySleepWhenWorkDone, std::nullopt);
    addSwitch(StepAwaySettingsPlan::silenceTitle, Keys::awaySilence, std::nullopt);

    // After you unlock.
    QList<DSSegmented::Item> items;
    for (const StepAwaySettingsPlan::Choice &choice : StepAwaySettingsPlan::afterUnlockChoices())
        items.append({ QVariant(int(choice.value)), choice.title });
    m_afterUnlock
        = new DSSegmented(items, QVariant(int(m_settings.value(Keys::awayAfterUnlock))), DSSegmented::Style::subtle);
    m_afterUnlock->setObjectName(StepAwaySettingsPlan::afterUnlockTitle);
    m_afterUnlock->setAccessibleName(StepAwaySettingsPlan::afterUnlockTitle);
    connect(m_afterUnlock, &DSSegmented::selectionChanged, this,
        [this](const QVariant &value) { setAfterUnlock(AwayAfterUnlock(value.toInt())); });
    auto *unlockRow
        = new DSFormRow(StepAwaySettingsPlan::afterUnlockTitle, std::nullopt, std::nullopt, false, m_afterUnlock);
    unlockRow->setObjectName(StepAwaySettingsPlan::afterUnlockTitle);
    column->addWidget(unlockRow);

    addSwitch(StepAwaySettingsPlan::physicalTitle, Keys::awayPhysicalAlerts, StepAwaySettingsPlan::physicalHelp);

    // Forwarded kinds.
    auto *forward = new QWidget;
    auto *forwardColumn = new QVBoxLayout(forward);
    forwardColumn->setContentsMargins(0, 0, 0, 0);
    for (const auto &[kind, label] : StepAwaySettingsPlan::forwardKinds()) {
        const SettingKey<bool> key = Keys::awayForward(kind);
        auto *line = new QHBoxLayout;
        line->setSpacing(8);
        DSToggleChip *chip = stepAwaySettingsToggle(label, m_settings.value(key));
        const QString forwardKind = kind;
        connect(chip, &DSToggleChip::onChanged, this, [this, forwardKind](bool on) { setForward(forwardKind, on); });
        m_switches.append({ key, chip });
        line->addWidget(chip, 0, Qt::AlignVCenter);
        line->addWidget(
            stepAwaySettingsLabel(label, DS::Chrome::Font::row(), DS::Chrome::label()), 1, Qt::AlignVCenter);
        forwardColumn->addLayout(line);
    }
    column->addWidget(labelledRow(StepAwaySettingsPlan::forwardTitle, forward));

    // Extra apps.
    auto *apps = new QWidget;
    m_apps = new QVBoxLayout(apps);
    m_apps->setContentsMargins(0, 0, 0, 0);
    auto *addLine = new QHBoxLayout;
    addLine->setSpacing(8);
    m_appField = new QLineEdit;
    m_appField->setObjectName(QStringLiteral("stepAwayAppField"));
    m_appField->setPlaceholderText(StepAwaySettingsPlan::extraPlaceholder);
    connect(m_appField, &QLineEdit::returnPressed, this, &StepAwaySettingsSection::addAwayApp);
    auto *add = new ChromeButton(StepAwaySettingsPlan::addButton, ChromeButton::Kind::standard);
    add->setObjectName(QStringLiteral("stepAwayAddApp"));
    connect(add, &QAbstractButton::clicked, this, &StepAwaySettingsSection::addAwayApp);
    addLine->addWidget(m_appField, 1, Qt::AlignVCenter);
    addLine->addWidget(add, 0, Qt::AlignVCenter);
    m_apps->addLayout(addLine);
    column->addWidget(labelledRow(StepAwaySettingsPlan::extraTitle, apps));

    connect(m_observer, &SettingObserver::changed, this, &StepAwaySettingsSection::refresh);
    refresh();
}

QWidget *StepAwaySettingsSection::labelledRow(const QString &title, QWidget *content)
{
    auto *row = new QWidget;
    row->setObjectName(title);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(int(DSFormRow::horizontalPadding), int(DSFormRow::verticalPadding),
        int(DSFormRow::horizontalPadding), int(DSFormRow::verticalPadding));
    line->setSpacing(16);
    auto *label = stepAwaySettingsLabel(title, DS::Chrome::Font::row(), DS::Chrome::label());
    line->addWidget(label, 0, Qt::AlignTop);
    line->addStretch(1);
    line->addWidget(content, 0, Qt::AlignTop);
    content->setMinimumWidth(260);
    return row;
}

void StepAwaySettingsSection::refresh()
{
    m_observer->clear();
    m_observer->track([this] {
        const double cap = m_settings.value(Keys::awayCapHours);
        m_cap->setValue(cap);
        m_capLabel->setText(StepAwaySettingsPlan::capLabel(cap));
        for (const auto &[key, chip] : std::as_const(m_switches)) {
            const bool on = m_settings.value(key);
            chip->setOn(on);
            chip->setText(on ? QStringLiteral("On") : QStringLiteral("Off"));
        }
        m_afterUnlock->setSelection(QVariant(int(m_settings.value(Keys::awayAfterUnlock))));
        const QStringList apps = m_settings.value(Keys::awayScreenNeedingExtra);
        if (apps != m_shownApps || !m_appRows) {
            m_shownApps = apps;
            rebuildApps();
        }
        return 0;
    });
    setMethod(m_method);
}

void StepAwaySettingsSection::rebuildApps()
{
    // Out of the section at once; deleted once the click that removed a name is over.
    if (m_appRows) {
        m_appRows->hide();
        m_appRows->setParent(nullptr);
        m_appRows->deleteLater();
    }
    m_appRows = new QWidget;
    auto *rows = new QVBoxLayout(m_appRows);
    rows->setContentsMargins(0, 0, 0, 0);
    for (const QString &name : std::as_const(m_shownApps)) {
        auto *line = new QHBoxLayout;
        line->addWidget(stepAwaySettingsLabel(name, DS::Chrome::Font::row(), DS::Chrome::label()), 1, Qt::AlignVCenter);
        auto *remove = new QToolButton;
        remove->setObjectName(QStringLiteral("remove.") + name);
        remove->setAutoRaise(true);
        remove->setText(QStringLiteral("\u2296"));
        remove->setStyleSheet(QStringLiteral("QToolButton{border:none;color:%1}").arg(DS::Chrome::error().name()));
        remove->setAccessibleName(QStringLiteral("Remove ") + name);
        connect(remove, &QToolButton::clicked, this, [this, name] { removeAwayApp(name); });
        line->addWidget(remove, 0, Qt::AlignVCenter);
        rows->addLayout(line);
    }
    m_apps->insertWidget(0, m_appRows);
}

QString StepAwaySettingsSection::statusText() const
{
    return StepAwaySettingsPlan::lockStatusText(m_method);
}

void StepAwaySettingsSection::setMethod(const LockMethod &method)
{
    m_method = method;
    m_status->setText(StepAwaySettingsPlan::lockStatusText(method));
    m_status->setColor(StepAwaySettingsPlan::lockStatusOK(method) ? DS::Chrome::okText() : DS::Chrome::warnText());
}

void StepAwaySettingsSection::probeLockMethod()
{
    if (!m_away)
        return;
    m_away->resolveMethod();
    setMethod(m_away->method());
}

void StepAwaySettingsSection::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    probeLockMethod();
}

void StepAwaySettingsSection::addAwayApp()
{
    const StepAwaySettingsPlan::AddResult result
        = StepAwaySettingsPlan::addAwayApp(m_settings.value(Keys::awayScreenNeedingExtra), m_appField->text());
    if (result.store)
        m_settings.setValue(Keys::awayScreenNeedingExtra, result.names);
    if (result.clearField)
        m_appField->clear();
}

void StepAwaySettingsSection::removeAwayApp(const QString &name)
{
    m_settings.setValue(Keys::awayScreenNeedingExtra,
        StepAwaySettingsPlan::removeAwayApp(m_settings.value(Keys::awayScreenNeedingExtra), name));
}

void StepAwaySettingsSection::setCapHours(double hours)
{
    m_settings.setValue(Keys::awayCapHours,
        std::clamp(std::round(hours), StepAwaySettingsPlan::capLower, StepAwaySettingsPlan::capUpper));
}

void StepAwaySettingsSection::setAfterUnlock(AwayAfterUnlock value)
{
    m_settings.setValue(Keys::awayAfterUnlock, value);
}

void StepAwaySettingsSection::setForward(const QString &kind, bool on)
{
    m_settings.setValue(Keys::awayForward(kind), on);
}

} // namespace quendle
