#pragma once

#include "WembrelCore/keepawake/StepAwaySheetPlan.h"
#include "WembrelCore/phone/ReminderChannel.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace quendle {

class KeepAwakeModule;
class NotchModel;
class SettingObserver;
class SettingsStore;

// Whether phone alerts through the Reminders list can work here. The check
// runs off the main thread; the answer is stored on it, and only a changed
// answer is announced. Main thread only.
class StepAwayPhoneStatus : public QObject {
    Q_OBJECT
public:
    struct Checks {
        // Runs off the main thread; none: the Reminders list is unavailable here.
        std::function<ReminderChannel::Status()> status;
        // Asks for Reminders access where it was never asked; none: nothing to ask.
        std::function<void()> requestAccess;
        // Runs work off the main thread; none: the global thread pool.
        std::function<void(std::function<void()>)> runOff;
    };

    explicit StepAwayPhoneStatus(Checks checks = {}, QObject *parent = nullptr);

    void setChecks(Checks checks) { m_checks = std::move(checks); }
    StepAway::PhoneStatus status() const { return m_status; }
    void setStatus(StepAway::PhoneStatus status);
    // Checks again; `done` runs on the main thread once the answer is stored.
    void refresh(std::function<void()> done = {});
    void requestAccessAndRefresh();

signals:
    void statusChanged();

private:
    Checks m_checks;
    StepAway::PhoneStatus m_status = StepAway::PhoneStatus::checking;
};

// The Step away sheet: what happens while away, the one-time phone question,
// the lid, phone and silence rows, and Cancel with the lock button (Return).
// It writes its settings directly and starts Step away through the host.
class StepAwaySheetView : public QWidget {
    Q_OBJECT
public:
    struct Host {
        // Starts Step away with this silence choice (the away controller's begin).
        std::function<void(bool silence)> stepAway;
        // Sends the test alert; the answer comes back on the main thread.
        std::function<void(const QString &title, const QString &body, std::function<void(std::optional<QString>)> done)>
            sendTest;
        // Opens the Reminders privacy settings; none where there are none.
        std::function<void()> openRemindersSettings;
    };
    StepAwaySheetView(KeepAwakeModule *module, SettingsStore &settings, NotchModel *model,
        StepAwayPhoneStatus &phoneStatus, Host host, QWidget *parent = nullptr);
    ~StepAwaySheetView() override;

    const StepAwaySheetPlan::Plan &plan() const { return m_plan; }
    bool sending() const { return m_sending; }
    const std::optional<QString> &testResult() const { return m_testResult; }

    void declinePhone();
    void setPhoneAlerts(bool on);
    // The keyboard's form: the store and the shared status, the shown result untouched.
    static void applyPhoneAlerts(bool on, SettingsStore &settings, StepAwayPhoneStatus &phoneStatus);
    void setSilence(bool on);
    void sendTest();
    void openRemindersSettings();
    void installHelper();
    void cancel();
    void lockAndStepAway();

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void scheduleRebuild();
    void rebuild();
    StepAwaySheetPlan::Inputs inputs();
    QWidget *askCard();
    QWidget *settingsCard();
    QWidget *footerRow();
    QWidget *settingRow(const QString &symbol, const QString &title, QWidget *second, QWidget *control);
    void focus(QWidget *target, const QString &id, std::function<void()> action);

    QPointer<KeepAwakeModule> m_module;
    SettingsStore &m_settings;
    NotchModel *m_model;
    StepAwayPhoneStatus &m_phone;
    Host m_host;
    SettingObserver *m_observer;
    StepAwaySheetPlan::Plan m_plan;
    bool m_built = false;
    bool m_sending = false;
    std::optional<QString> m_testResult;
    bool m_phoneOn = false;
    // Lets a refresh answer or test answer that outlives the sheet change nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QWidget *m_body = nullptr;
    bool m_rebuildQueued = false;
};

} // namespace quendle
