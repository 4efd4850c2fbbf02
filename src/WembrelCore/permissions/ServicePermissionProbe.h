#pragma once

#include "WembrelCore/permissions/BusServiceDirectory.h"
#include "WembrelCore/permissions/PermissionProbe.h"

#include <QString>

namespace quendle {

// Reads the live permissions of a desktop without consent prompts: a
// permission counts as granted when the service behind it is there, denied
// when it is missing. Everything else is answered by PermissionCheck.
class ServicePermissionProbe : public PermissionProbe {
public:
    static inline const QString notificationService = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString locationService = QStringLiteral("org.freedesktop.GeoClue2");

    explicit ServicePermissionProbe(BusServiceDirectory &bus) : m_bus(bus) {}
    PermissionState state(PermissionID id) override;

private:
    BusServiceDirectory &m_bus;
};

} // namespace quendle
