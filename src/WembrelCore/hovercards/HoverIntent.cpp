#include "WembrelCore/hovercards/HoverIntent.h"

namespace quendle {

void HoverIntent::enter(const QString &anchor, double now)
{
    if (std::holds_alternative<Suppressed>(m_phase))
        return;
    // Only the first card of a hover waits: while one shows, the card follows the pointer.
    if (std::holds_alternative<Shown>(m_phase) || std::holds_alternative<Closing>(m_phase)) {
        m_phase = Shown{anchor};
        return;
    }
    if (delay <= 0)
        m_phase = Shown{anchor};
    else
        m_phase = Pending{anchor, now};
}

void HoverIntent::leave(double now)
{
    if (std::holds_alternative<Pending>(m_phase) || std::holds_alternative<Suppressed>(m_phase)) {
        m_phase = Idle{};
    } else if (const auto *shown = std::get_if<Shown>(&m_phase)) {
        if (grace <= 0)
            m_phase = Idle{};
        else
            m_phase = Closing{shown->anchor, now};
    }
    // Closing keeps the time of the first leave; idle stays idle.
}

void HoverIntent::tick(double now)
{
    if (const auto *pending = std::get_if<Pending>(&m_phase)) {
        if (now - pending->since >= delay - tolerance)
            m_phase = Shown{pending->anchor};
    } else if (const auto *closing = std::get_if<Closing>(&m_phase)) {
        if (now - closing->since >= grace - tolerance)
            m_phase = Idle{};
    }
}

void HoverIntent::toastShown()
{
    if (!std::holds_alternative<Idle>(m_phase))
        m_phase = Suppressed{};
}

std::optional<QString> HoverIntent::visibleAnchor() const
{
    if (const auto *shown = std::get_if<Shown>(&m_phase))
        return shown->anchor;
    if (const auto *closing = std::get_if<Closing>(&m_phase))
        return closing->anchor;
    return std::nullopt;
}

std::optional<double> HoverIntent::nextDeadline() const
{
    if (const auto *pending = std::get_if<Pending>(&m_phase))
        return pending->since + delay;
    if (const auto *closing = std::get_if<Closing>(&m_phase))
        return closing->since + grace;
    return std::nullopt;
}

} // namespace quendle
