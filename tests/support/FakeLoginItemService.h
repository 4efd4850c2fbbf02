#pragma once

#include "services/LaunchAtLogin.h"

#include <QList>

#include <functional>
#include <mutex>

namespace quendle {

// A login item whose status and failures the test sets; thread-safe.
class FakeLoginItemService : public LoginItemService {
public:
    LoginItemStatus status() const override
    {
        std::lock_guard lock(m_mutex);
        return m_status;
    }
    std::optional<QString> registerItem() override { return change(true); }
    std::optional<QString> unregisterItem() override { return change(false); }

    void setStatus(LoginItemStatus status)
    {
        std::lock_guard lock(m_mutex);
        m_status = status;
    }
    // The next changes fail with this text and leave the status as it is.
    void failWith(std::optional<QString> error)
    {
        std::lock_guard lock(m_mutex);
        m_failure = std::move(error);
    }

private:
    std::optional<QString> change(bool on)
    {
        std::lock_guard lock(m_mutex);
        if (m_failure)
            return m_failure;
        m_status = on ? LoginItemStatus::enabled : LoginItemStatus::notRegistered;
        return std::nullopt;
    }

    mutable std::mutex m_mutex;
    LoginItemStatus m_status = LoginItemStatus::notRegistered;
    std::optional<QString> m_failure;
};

// Holds background tasks until the test runs them, in the order it chooses.
struct HeldTasks {
    QList<std::function<void()>> tasks;
    std::function<void(std::function<void()>)> runner()
    {
        return [this](std::function<void()> task) { tasks.append(std::move(task)); };
    }
};

} // namespace quendle
