#pragma once

#include "WembrelCore/permissions/BusServiceDirectory.h"

namespace quendle {

// Looks services up on the session and system message buses: a name counts
// when it is owned now or can be started on demand. A missing bus has nothing.
class DBusServiceDirectory : public BusServiceDirectory {
public:
    bool hasSessionService(const QString &name) override;
    bool hasSystemService(const QString &name) override;
};

} // namespace quendle
