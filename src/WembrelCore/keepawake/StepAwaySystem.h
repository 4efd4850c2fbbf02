#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quendle {

// What Step away needs of the session and the machine beyond the power facts:
// locking the screen and hearing about it, sleep and wake, the network, the
// displays, the user's last input and the running programs. Handlers are
// called on the main thread.
class StepAwaySystem {
public:
    struct Handlers {
        std::function<void()> locked;
        std::function<void()> unlocked;
        // The displays woke (after sleep or a locked idle screen).
        std::function<void()> woke;
        std::function<void()> displaySlept;
        std::function<void()> willSleep;
        std::function<void()> powerChanged;
        std::function<void(bool up)> network;
    };

    virtual ~StepAwaySystem() = default;

    virtual void setHandlers(Handlers handlers) = 0;
    // The session's own lock call can be made.
    virtual bool lockCallPresent() = 0;
    // Asks the session to lock; true when the request was taken.
    virtual bool lockScreen() = 0;
    // The session's lock state; none when it cannot be read.
    virtual std::optional<bool> screenLocked() = 0;
    virtual bool networkUp() = 0;
    // One flag per online display, true for a built-in panel; none when unreadable.
    virtual std::optional<QList<bool>> displaysBuiltIn() = 0;
    virtual int screenCount() = 0;
    // Seconds since the last keyboard or pointer input; none when unknown.
    virtual std::optional<double> idleSeconds() = 0;
    // Names of the user's running programs; none when the list cannot be read.
    virtual std::optional<QStringList> runningNames() = 0;
};

} // namespace quendle
