#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QString>

namespace quendle {

// The privacy permissions features can need, in their fixed order.
enum class PermissionID {
    accessibility,
    screenRecording,
    calendars,
    reminders,
    microphone,
    speechRecognition,
    systemAudioRecording,
    camera,
    fullDiskAccess,
    contacts,
    automation,
    notifications,
    location,
};

template <>
struct EnumNames<PermissionID> {
    static constexpr std::array<std::pair<PermissionID, std::string_view>, 13> items{{
        {PermissionID::accessibility, "accessibility"},
        {PermissionID::screenRecording, "screenRecording"},
        {PermissionID::calendars, "calendars"},
        {PermissionID::reminders, "reminders"},
        {PermissionID::microphone, "microphone"},
        {PermissionID::speechRecognition, "speechRecognition"},
        {PermissionID::systemAudioRecording, "systemAudioRecording"},
        {PermissionID::camera, "camera"},
        {PermissionID::fullDiskAccess, "fullDiskAccess"},
        {PermissionID::contacts, "contacts"},
        {PermissionID::automation, "automation"},
        {PermissionID::notifications, "notifications"},
        {PermissionID::location, "location"},
    }};
};

inline size_t qHash(PermissionID id, size_t seed = 0)
{
    return ::qHash(int(id), seed);
}

namespace Permissions {
QString title(PermissionID id);
// The paragraph shown under the permission's title.
QString why(PermissionID id);
} // namespace Permissions

// What the system reports for one permission.
enum class PermissionState { granted, denied, notDetermined, unknown };

template <>
struct EnumNames<PermissionState> {
    static constexpr std::array<std::pair<PermissionState, std::string_view>, 4> items{{
        {PermissionState::granted, "granted"},
        {PermissionState::denied, "denied"},
        {PermissionState::notDetermined, "notDetermined"},
        {PermissionState::unknown, "unknown"},
    }};
};

} // namespace quendle
