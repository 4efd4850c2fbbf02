#pragma once

#include <QDateTime>

#include <algorithm>
#include <optional>

namespace quendle {

// When a debounced save is due: a quiet period after the latest change, but
// never later than the longest delay after the first change not yet saved, so
// a steady stream of changes still reaches the disk.
class SaveDebounce
{
public:
    SaveDebounce(qint64 quietMs, qint64 longestMs) : m_quietMs(quietMs), m_longestMs(std::max(quietMs, longestMs)) {}

    // Notes a change at `now`; the milliseconds to wait before saving (0: save now).
    qint64 changed(const QDateTime &now)
    {
        // A clock set back starts the wait again rather than stretch it.
        if (!m_first || now < *m_first)
            m_first = now;
        return std::clamp<qint64>(m_longestMs - m_first->msecsTo(now), 0, m_quietMs);
    }
    // The changes so far are on disk (or given up on).
    void saved() { m_first.reset(); }

private:
    qint64 m_quietMs;
    qint64 m_longestMs;
    std::optional<QDateTime> m_first;
};

} // namespace quendle
