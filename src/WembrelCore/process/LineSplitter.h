#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace quendle {

// Cuts a byte stream into lines at each line feed. A line longer than the
// limit is dropped whole; a carriage return before the line feed stays.
class LineSplitter
{
public:
    using Sink = std::function<void(const QString &)>;

    LineSplitter(qsizetype limit, Sink sink);

    void feed(const char *bytes, qsizetype size);
    // End of stream: a pending unfinished line is delivered when it fits.
    void finish();

private:
    qsizetype m_limit;
    Sink m_sink;
    QByteArray m_pending;
    bool m_discarding = false;
};

} // namespace quendle
