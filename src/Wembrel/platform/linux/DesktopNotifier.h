#pragma once

#include "Wembrel/app/Notifier.h"

#include <QDBusConnection>

namespace quendle {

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
