#pragma once

#include "WembrelCore/keepawake/KeepAwakeSettingsPlan.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QVBoxLayout;

namespace quendle {

class AwayController;
class DSFormSection;
class DSLabel;
class DSSlider;
class DSToggleChip;
class KeepAwakeModule;
class SettingObserver;
class SettingsStore;
class StepAwaySettingsSection;

// The keep-awake page of the settings window: manual and automatic options,
// the custom commands, the lid helper and its longest run, the safety stops,
// Step away, and the activity of the last seven days. Controls write the
// store at once; the store's and the module's change notices update the page
// in place, so a field being typed in keeps its text and focus.
class KeepAwakeSettingsView : public QWidget {
    Q_OBJECT
public:
    struct Host {
        // The app's store, for a page built before the module has started.
        SettingsStore *settings = nullptr;
        AwayController *away = nullptr;
        // Shows a keep-awake page in the notch panel (beeps while paused).
        std::function<void(const QString &routeID)> openDetail;
        // The clock of the activity section; none: NotchClock.
        std::function<QDateTime()> now;
    };

    KeepAwakeSettingsView(SettingsStore &settings, KeepAwakeModule *module, Host host, QWidget *parent = nullptr);

    QLineEdit *commandField() const { return m_commandField; }
    const std::optional<QString> &ruleError() const { return m_ruleError; }
    DSFormSection *automaticSection() const { return m_automatic; }
    StepAwaySettingsSection *stepAwaySection() const { return m_stepAway; }
    const KeepAwakeSettingsPlan::Activity &activity() const { return m_activity; }

    void addCustomRule();
    void removeCustomRule(const WorkloadRule &rule);
    void openDetail(const QString &routeID);
    void setGrace(double seconds);
    void setLidHours(double hours);
    void setFloor(double floor);
    void setOnlyWhileCharging(bool on);

private:
    DSFormSection *manualSection();
    DSFormSection *automaticSectionView();
    DSFormSection *lidSection();
    DSFormSection *safetySection();
    DSFormSection *activitySection();
    QWidget *sliderRow(DSSlider **slider, DSLabel **label, const KeepAwakeSettingsPlan::Slider &range,
        std::function<void(double)> write);
    void refresh();
    void refreshModule();
    void fillRulesRow();
    void fillHelperRow();
    void rebuildCommands();
    void rebuildActivity();
    void showRuleError();

    SettingsStore &m_settings;
    QPointer<KeepAwakeModule> m_module;
    Host m_host;
    SettingObserver *m_observer;
    std::optional<QString> m_ruleError;

    DSToggleChip *m_displaySleep = nullptr;
    DSFormSection *m_automatic = nullptr;
    DSSlider *m_grace = nullptr;
    DSLabel *m_graceLabel = nullptr;
    QVBoxLayout *m_rulesHolder = nullptr;
    QVBoxLayout *m_commands = nullptr;
    QWidget *m_commandRows = nullptr;
    QList<WorkloadRule> m_shownCommands;
    QLineEdit *m_commandField = nullptr;
    QVBoxLayout *m_helperHolder = nullptr;
    DSSlider *m_lidHours = nullptr;
    DSLabel *m_lidHoursLabel = nullptr;
    DSSlider *m_floor = nullptr;
    DSLabel *m_floorLabel = nullptr;
    DSToggleChip *m_charging = nullptr;
    StepAwaySettingsSection *m_stepAway = nullptr;
    QVBoxLayout *m_activityBox = nullptr;
    QWidget *m_activityRows = nullptr;
    KeepAwakeSettingsPlan::Activity m_activity;
    QString m_shownRules;
    std::optional<HelperState> m_shownHelper;
};

} // namespace quendle
