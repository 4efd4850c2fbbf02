#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace quendle {

// The system's registration state of the app's login item.
enum class LoginItemStatus { notRegistered, enabled, requiresApproval, notFound };

// Registers the app to start at login. Called off the main thread.
class LoginItemService {
public:
    virtual ~LoginItemService() = default;
    virtual LoginItemStatus status() const = 0;
    // Each answers the system's description of a failure, or none on success.
    virtual std::optional<QString> registerItem() = 0;
    virtual std::optional<QString> unregisterItem() = 0;
};

// The model behind the launch-at-login switch: reads and changes the login
// item off the main thread, and applies only the answer to the newest request.
// State is read and written on the main thread.
class LaunchAtLogin : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::optional<bool> isEnabled READ isEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(std::optional<QString> error READ error WRITE setError NOTIFY errorChanged)
public:
    using Background = std::function<void(std::function<void()>)>;

    // `background` runs a task off the main thread; by default on the
    // user-initiated pool.
    explicit LaunchAtLogin(LoginItemService &service, Background background = {}, QObject *parent = nullptr);

    static inline const QString failurePrefix = QStringLiteral("Could not change the login item: ");

    std::optional<bool> isEnabled() const { return m_isEnabled; }
    std::optional<QString> error() const { return m_error; }
    void setError(const std::optional<QString> &error);
    qint64 generation() const { return m_generation; }

    // Reads the system's status afresh.
    void refresh();
    // Moves the switch at once, then registers or unregisters.
    void setEnabled(bool wanted);

signals:
    void isEnabledChanged();
    void errorChanged();

private:
    void setIsEnabled(std::optional<bool> value);
    void answer(qint64 generation, LoginItemStatus status, std::optional<QString> error, bool setsError);

    LoginItemService &m_service;
    Background m_background;
    std::optional<bool> m_isEnabled;
    std::optional<QString> m_error;
    qint64 m_generation = 0;
};

// The XDG autostart entry that stands for the login item on Linux.
namespace LoginItemEntry {

// The variable the entry sets so that the app knows it was started at login.
inline const QString launchVariable = QStringLiteral("QUENDLE_LAUNCHED_AT_LOGIN");
inline const QString fileName = QStringLiteral("quendle.desktop");

// The entry's bytes for the given executable; none when the path cannot be
// written safely into an Exec line (relative, control characters, "=").
std::optional<QByteArray> entry(const QString &executable);
// An Exec argument quoted by the desktop entry rules.
QString quoteArgument(const QString &argument);
// The status an autostart file stands for: none, hidden or disabled is not registered.
LoginItemStatus statusOf(const std::optional<QByteArray> &contents);

// True when this process was started by the entry; clears the variable so
// that programs the app starts do not inherit it.
bool takeLaunchMark();

} // namespace LoginItemEntry

} // namespace quendle
