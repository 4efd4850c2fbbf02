#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

namespace quendle {

class NotchAccess;
class SettingsStore;

// Turns quiet mode on and off, ends a timed quiet period, and keeps the moon
// in the ears in step with the two settings. Main thread only.
class QuietMode : public QObject {
    Q_OBJECT
public:
    // `now` gives the wall clock; `notch` is looked up at every change.
    QuietMode(SettingsStore &settings, std::function<NotchAccess *()> notch, std::function<QDateTime()> now,
              QObject *parent = nullptr);

    static inline const QString activityID = QStringLiteral("events.quiet");

    // On for `duration` seconds, or until turned off when none.
    void set(bool on, std::optional<double> duration = std::nullopt);
    // A toggled quiet mode never has an end.
    void toggle();
    // Ends an expired period, (re)starts the end timer and shows or hides the moon.
    void apply();

    bool endPending() const { return m_endTimer.isActive(); }

private:
    void ended(double end);

    SettingsStore &m_settings;
    std::function<NotchAccess *()> m_notch;
    std::function<QDateTime()> m_now;
    QTimer m_endTimer;
    double m_end = 0;
};

} // namespace quendle
