#pragma once

#include "WembrelCore/permissions/PermissionID.h"

namespace quendle {

// Reads the live state of a permission from the system. Only asked for the
// permissions that have a live gate on this platform (see PermissionCheck).
// The desktop implementation sits in the app; tests use a fake.
class PermissionProbe {
public:
    virtual ~PermissionProbe() = default;
    virtual PermissionState state(PermissionID id) = 0;
};

// What this platform has in place of each permission.
enum class PermissionSupport {
    // Nothing gates it here: the feature works without asking.
    noGate,
    // The facility behind it does not exist here.
    unavailable,
    // A live check answers (desktop notification service, location service).
    live,
};

struct PermissionReading {
    PermissionState state = PermissionState::unknown;
    bool available = true;
    friend bool operator==(const PermissionReading &, const PermissionReading &) = default;
};

namespace PermissionCheck {

PermissionSupport support(PermissionID id);
// The state the permissions centre shows: granted without a gate, not
// available without the facility, else what the probe says.
PermissionReading read(PermissionID id, PermissionProbe &probe);

} // namespace PermissionCheck
} // namespace quendle
