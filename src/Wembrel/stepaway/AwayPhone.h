#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace quendle {

class HttpTransport;
class ReminderStore;
class SecretStore;
class SettingsStore;
class UserDefaults;

// Step away's way to the phone: the Reminders channel and the Telegram bot
// (its token read from the secret store at each send, never logged). Sends run
// on their own queue; the answer comes back on the main thread.
class AwayPhone {
public:
    AwayPhone(SettingsStore &settings, ReminderStore *reminders, UserDefaults &defaults, SecretStore &secrets,
              HttpTransport &transport, bool releaseBuild);
    ~AwayPhone();

    bool configured() const;
    // `direct` skips the delivery rule (the user asked for this copy); `locked` feeds the rule.
    void send(const QString &title, const QString &body, bool direct, bool locked,
              std::function<void(std::optional<QString>)> done);
    void completeSent(const QDateTime &since);

private:
    struct Parts;
    std::shared_ptr<Parts> m_parts;
    // Answers that arrive after this is gone are dropped.
    std::shared_ptr<std::atomic_bool> m_alive;
};

} // namespace quendle
