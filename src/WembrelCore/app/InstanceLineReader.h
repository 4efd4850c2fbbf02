#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

namespace quendle {

// Reads the lines a later launch sends to the running instance ("open URL",
// "reopen") as the bytes arrive. A line over the cap is refused whole: the
// reader stops and the connection is to be closed, so no piece of it is
// ever read as a line of its own.
class InstanceLineReader {
public:
    static constexpr qsizetype maxLineBytes = 64 * 1024;

    struct Lines {
        QList<QUrl> urls;
        bool reopen = false;
    };

    // The complete lines in what arrived so far; nothing once refused.
    Lines feed(const QByteArray &bytes);
    bool refused() const { return m_refused; }

private:
    QByteArray m_pending;
    bool m_refused = false;
};

} // namespace quendle
