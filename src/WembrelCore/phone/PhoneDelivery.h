#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace quendle {

class HttpClient;
class Keychain;
class ReminderChannel;
class SettingsStore;

// Copies an alert to the user's phone through the Reminders channel and the
// Telegram bot, whichever are set up (both when both are).
class PhoneDelivery {
public:
    // What decides whether an ordinary send may go out now.
    struct Presence {
        bool away = false;
        bool locked = false;
        double idleSeconds = 0;
    };

    PhoneDelivery(SettingsStore &settings, ReminderChannel &reminders, const Keychain &keychain, const HttpClient &http)
        : m_settings(settings), m_reminders(reminders), m_keychain(keychain), m_http(http)
    {
    }

    // The phone settings, read on the main thread for a send elsewhere.
    struct Options {
        bool viaReminders = false;
        int keepHours = 24;
        bool allowedNow = false;
    };

    bool isConfigured() const;
    bool allowedNow(const Presence &presence) const;
    Options options(const Presence &presence) const;
    // Blocking (the Telegram request): call off the main thread with the
    // options read on it. No value when nothing failed, also when nothing was sent.
    std::optional<QString> send(const QString &title, const QString &body, bool test, const Options &options,
                                const QDateTime &now);

private:
    bool telegramSetUp() const;

    SettingsStore &m_settings;
    ReminderChannel &m_reminders;
    const Keychain &m_keychain;
    const HttpClient &m_http;
};

} // namespace quendle
