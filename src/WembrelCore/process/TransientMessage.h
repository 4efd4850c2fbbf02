#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quendle {

// Clears a short note on a screen a fixed time after it was set; a newer note
// restarts the wait. Main thread only.
class TransientMessage
{
public:
    explicit TransientMessage(double seconds);

    // With a message (even an empty one), cancels the pending reset and runs
    // `reset` on the main thread `seconds` from now. Without one, does nothing.
    // A pending reset still runs after this object is gone.
    void arm(const std::optional<QString> &message, std::function<void()> reset);

    double seconds() const { return m_seconds; }

private:
    std::shared_ptr<quint64> m_clear; // the generation of the pending reset
    double m_seconds;
};

} // namespace quendle
