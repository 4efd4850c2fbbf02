#include "WembrelCore/permissions/ServicePermissionProbe.h"

namespace quendle {

PermissionState ServicePermissionProbe::state(PermissionID id)
{
    switch (id) {
    case PermissionID::notifications:
        return m_bus.hasSessionService(notificationService) ? PermissionState::granted : PermissionState::denied;
    case PermissionID::location:
        return m_bus.hasSystemService(locationService) ? PermissionState::granted : PermissionState::denied;
    default:
        return PermissionState::unknown;
    }
}

} // namespace quendle
