#pragma once

#include "WembrelCore/keepawake/StepAwaySystem.h"

namespace quendle {

// The session and machine as a test arranges them; `fire*` plays the system's notices.
class FakeStepAwaySystem : public StepAwaySystem {
public:
    Handlers handlers;
    bool lockPresent = true;
    bool lockTaken = true;
    // Lock requests made.
    int locks = 0;
    std::optional<bool> locked = false;
    bool up = true;
    std::optional<QList<bool>> builtIn = QList<bool>{true};
    int screens = 1;
    std::optional<double> idle;
    std::optional<QStringList> names = QStringList{};

    void setHandlers(Handlers h) override { handlers = std::move(h); }
    bool lockCallPresent() override { return lockPresent; }
    bool lockScreen() override
    {
        ++locks;
        return lockTaken;
    }
    std::optional<bool> screenLocked() override { return locked; }
    bool networkUp() override { return up; }
    std::optional<QList<bool>> displaysBuiltIn() override { return builtIn; }
    int screenCount() override { return screens; }
    std::optional<double> idleSeconds() override { return idle; }
    std::optional<QStringList> runningNames() override { return names; }

    void fireLocked()
    {
        locked = true;
        if (handlers.locked)
            handlers.locked();
    }
    void fireUnlocked()
    {
        locked = false;
        if (handlers.unlocked)
            handlers.unlocked();
    }
    void fireNetwork(bool isUp)
    {
        up = isUp;
        if (handlers.network)
            handlers.network(isUp);
    }
    void fire(const std::function<void()> &handler)
    {
        if (handler)
            handler();
    }
};

} // namespace quendle
