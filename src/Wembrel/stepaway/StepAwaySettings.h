#pragma once

#include "WembrelCore/keepawake/StepAwaySettingsPlan.h"
#include "WembrelCore/settings/SettingKey.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;
class QVBoxLayout;

namespace quendle {

class AwayController;
class DSLabel;
class DSSegmented;
class DSSlider;
class DSToggleChip;
class DSWrappingText;
class SettingObserver;
class SettingsStore;

// The Step away rows of the keep-awake settings page: the lock status, how
// long an away period lasts, what happens at its end, alerts, forwarding and
// the extra apps that need the screen. Every control writes the store at
// once; the store's change notice updates the rows in place.
class StepAwaySettingsSection : public QWidget {
    Q_OBJECT
public:
    // Without a controller the status shows `method` as given by setMethod.
    StepAwaySettingsSection(SettingsStore &settings, AwayController *away, QWidget *parent = nullptr);

    // Finds out again how the screen can be locked and publishes it on the controller.
    void probeLockMethod();
    void setMethod(const LockMethod &method);
    const LockMethod &method() const { return m_method; }
    QString statusText() const;

    QLineEdit *appField() const { return m_appField; }
    void addAwayApp();
    void removeAwayApp(const QString &name);
    void setCapHours(double hours);
    void setAfterUnlock(AwayAfterUnlock value);
    void setForward(const QString &kind, bool on);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void rebuildApps();
    QWidget *labelledRow(const QString &title, QWidget *content);

    SettingsStore &m_settings;
    QPointer<AwayController> m_away;
    SettingObserver *m_observer;
    LockMethod m_method = LockMethod::unavailable(LockMethod::Reason::noAccessibility);
    DSWrappingText *m_status = nullptr;
    DSSlider *m_cap = nullptr;
    DSLabel *m_capLabel = nullptr;
    QList<std::pair<SettingKey<bool>, DSToggleChip *>> m_switches;
    DSSegmented *m_afterUnlock = nullptr;
    QVBoxLayout *m_apps = nullptr;
    QWidget *m_appRows = nullptr;
    QLineEdit *m_appField = nullptr;
    QStringList m_shownApps;
};

} // namespace quendle
