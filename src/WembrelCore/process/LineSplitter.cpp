#include "WembrelCore/process/LineSplitter.h"

#include <cstring>

namespace quendle {

LineSplitter::LineSplitter(qsizetype limit, Sink sink)
    : m_limit(limit)
    , m_sink(std::move(sink))
{
}

void LineSplitter::feed(const char *bytes, qsizetype size)
{
    const char *end = bytes + size;
    const char *cursor = bytes;
    while (cursor < end) {
        const auto *feedAt = static_cast<const char *>(std::memchr(cursor, '\n', std::size_t(end - cursor)));
        if (!feedAt) {
            if (!m_discarding) {
                m_pending.append(cursor, end - cursor);
                // Never hold more than the limit: an endless line is dropped.
                if (m_pending.size() > m_limit) {
                    m_pending.clear();
                    m_discarding = true;
                }
            }
            return;
        }
        if (m_discarding) {
            m_discarding = false;
        } else {
            const qsizetype length = m_pending.size() + (feedAt - cursor);
            if (length <= m_limit) {
                if (m_pending.isEmpty()) {
                    m_sink(QString::fromUtf8(cursor, feedAt - cursor));
                } else {
                    m_pending.append(cursor, feedAt - cursor);
                    m_sink(QString::fromUtf8(m_pending));
                }
            }
        }
        m_pending.clear();
        cursor = feedAt + 1;
    }
}

void LineSplitter::finish()
{
    if (!m_pending.isEmpty() && !m_discarding && m_pending.size() <= m_limit)
        m_sink(QString::fromUtf8(m_pending));
    m_pending.clear();
    m_discarding = false;
}

} // namespace quendle
