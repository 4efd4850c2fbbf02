#pragma once

#include <QDBusConnection>
#include <QString>

namespace quendle {

// Posts the app's system notifications; each one stands alone (none replaces another).
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void post(const QString &title, const QString &body, bool sound) = 0;
    // Whether the desktop has a notification service to post to.
    virtual bool isAvailable() const = 0;
};

// The desktop's notification service (org.freedesktop.Notifications) on the session bus.
class DesktopNotifier : public Notifier {
public:
    DesktopNotifier();
    explicit DesktopNotifier(const QDBusConnection &bus);

    void post(const QString &title, const QString &body, bool sound) override;
    bool isAvailable() const override;

private:
    QDBusConnection m_bus;
};

} // namespace quendle
