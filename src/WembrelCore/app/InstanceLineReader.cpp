#include "WembrelCore/app/InstanceLineReader.h"

namespace quendle {

InstanceLineReader::Lines InstanceLineReader::feed(const QByteArray &bytes)
{
    Lines lines;
    if (m_refused)
        return lines;
    m_pending += bytes;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = m_pending.indexOf('\n', start);
        if (end < 0)
            break;
        if (end - start > maxLineBytes) {
            m_refused = true;
            break;
        }
        const QByteArray line = m_pending.mid(start, end - start).trimmed();
        start = end + 1;
        if (line.startsWith("open ")) {
            const QUrl url = QUrl::fromEncoded(line.mid(5), QUrl::StrictMode);
            if (url.isValid())
                lines.urls.append(url);
        } else if (line == "reopen") {
            lines.reopen = true;
        }
    }
    if (m_refused || m_pending.size() - start > maxLineBytes) {
        m_refused = true;
        m_pending.clear();
        return {};
    }
    m_pending.remove(0, start);
    return lines;
}

} // namespace quendle
