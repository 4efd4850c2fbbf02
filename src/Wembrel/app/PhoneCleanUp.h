#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QTimer;

namespace quendle {

class SettingsStore;

// Deletes expired phone copies from the reminder list about once an hour
// while copies go there. Re-planned after every settings change; a plan that
// finds the timer already running leaves it alone.
class PhoneCleanUp : public QObject {
    Q_OBJECT
public:
    static constexpr int firstDelayMs = 30'000;
    static constexpr int intervalMs = 3'600'000;

    PhoneCleanUp(SettingsStore &settings, bool mayUseReminders, std::function<void()> cleanUp,
                 QObject *parent = nullptr);
    ~PhoneCleanUp() override;

    // Only the release build may write to the user's reminders.
    bool mayUseReminders = false;

    // Starts or stops the timer to match the settings.
    void schedule();
    bool isScheduled() const { return m_timer != nullptr; }
    const QTimer *timer() const { return m_timer.get(); }

private:
    void fire();

    SettingsStore &m_settings;
    std::function<void()> m_cleanUp;
    std::unique_ptr<QTimer> m_timer;
};

} // namespace quendle
