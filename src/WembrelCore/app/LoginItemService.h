#pragma once

#include <QString>

#include <optional>

namespace quendle {

// The system's registration of the app as a login item.
class LoginItemService {
public:
    enum class Status { notRegistered, enabled, requiresApproval, notFound };
    virtual ~LoginItemService() = default;
    virtual Status status() = 0;
    // None when it worked, else the system's description of the failure.
    virtual std::optional<QString> registerItem() = 0;
    virtual std::optional<QString> unregisterItem() = 0;
    // Whether this run was started by the login item (login launches open nothing).
    virtual bool launchedByItem() const { return false; }
};

} // namespace quendle
