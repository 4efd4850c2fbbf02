#include "WembrelCore/permissions/PermissionProbe.h"

namespace quendle {

PermissionSupport PermissionCheck::support(PermissionID id)
{
    switch (id) {
    // X11 lets a client read keys and menus and capture the screen; audio
    // servers and video devices have no per-app consent.
    case PermissionID::accessibility:
    case PermissionID::screenRecording:
    case PermissionID::microphone:
    case PermissionID::systemAudioRecording:
    case PermissionID::camera:
        return PermissionSupport::noGate;
    // No calendar and reminder store, speech recogniser, message database,
    // contacts store or app scripting to grant access to.
    case PermissionID::calendars:
    case PermissionID::reminders:
    case PermissionID::speechRecognition:
    case PermissionID::fullDiskAccess:
    case PermissionID::contacts:
    case PermissionID::automation:
        return PermissionSupport::unavailable;
    case PermissionID::notifications:
    case PermissionID::location:
        return PermissionSupport::live;
    }
    return PermissionSupport::unavailable;
}

PermissionReading PermissionCheck::read(PermissionID id, PermissionProbe &probe)
{
    switch (support(id)) {
    case PermissionSupport::noGate:
        return {PermissionState::granted, true};
    case PermissionSupport::unavailable:
        return {PermissionState::unknown, false};
    case PermissionSupport::live:
        return {probe.state(id), true};
    }
    return {PermissionState::unknown, false};
}

} // namespace quendle
