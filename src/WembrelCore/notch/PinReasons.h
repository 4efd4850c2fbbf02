#pragma once

#include <QList>

#include <optional>

namespace quendle {

// Why the open panel must not collapse. Pinned while any reason is present;
// `set` reports only the moments the pinned state itself flips.
class PinReasons {
public:
    enum class Reason { keyboard, homeEdit, picker, editor, cleaning, media };

    bool isPinned() const { return m_bits != 0; }
    bool contains(Reason reason) const { return (m_bits & bit(reason)) != 0; }
    // The reasons present, in case order.
    QList<Reason> reasons() const;

    // Returns the new pinned state when this call flipped it, else nothing.
    std::optional<bool> set(Reason reason, bool on);
    // Removes every reason; the caller releases the state machine's pin itself.
    void clear() { m_bits = 0; }

    friend bool operator==(const PinReasons &, const PinReasons &) = default;

private:
    static unsigned bit(Reason reason) { return 1u << static_cast<unsigned>(reason); }

    unsigned m_bits = 0;
};

} // namespace quendle
