#include "WembrelCore/notch/PinReasons.h"

namespace quendle {

QList<PinReasons::Reason> PinReasons::reasons() const
{
    QList<Reason> out;
    for (Reason r : {Reason::keyboard, Reason::homeEdit, Reason::picker, Reason::editor, Reason::cleaning,
                     Reason::media}) {
        if (contains(r))
            out << r;
    }
    return out;
}

std::optional<bool> PinReasons::set(Reason reason, bool on)
{
    const bool before = isPinned();
    if (on)
        m_bits |= bit(reason);
    else
        m_bits &= ~bit(reason);
    if (isPinned() == before)
        return std::nullopt;
    return isPinned();
}

} // namespace quendle
