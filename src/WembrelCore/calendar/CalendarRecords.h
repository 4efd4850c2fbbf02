#pragma once

#include "WembrelCore/calendar/MeetingLinkCheck.h"
#include "WembrelCore/foundation/SerialQueue.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

struct sqlite3;

namespace quendle {

// One event of today's agenda.
struct AgendaEvent {
    QString id;
    QString title;
    QDateTime start;
    QDateTime end;
    bool isAllDay = false;
    std::optional<MeetingLink::Link> meeting;
    friend bool operator==(const AgendaEvent &, const AgendaEvent &) = default;
};

namespace MessagesQuery {

// One chat of the messages database.
struct ChatRow {
    qint64 id = 0;
    QString name;
    std::optional<QString> handle;
    friend bool operator==(const ChatRow &, const ChatRow &) = default;
};

} // namespace MessagesQuery

// One read-only SQLite connection behind a lock.
class SQLiteReader
{
public:
    SQLiteReader() = default;
    SQLiteReader(const SQLiteReader &) = delete;
    SQLiteReader &operator=(const SQLiteReader &) = delete;

    bool isOpen() const { return m_db != nullptr; }

protected:
    std::mutex m_lock;
    sqlite3 *m_db = nullptr;
};

// Watches a database, or its write-ahead log, and the folder that holds them; calls back debounced.
class WALWatcher
{
public:
    WALWatcher() : m_queue(std::make_unique<SerialQueue>(QStringLiteral("com.quendle.walwatch"))) {}

    QString queueLabel() const { return m_queue->label(); }
    double retryDelay() const { return m_retryDelay; }

protected:
    std::unique_ptr<SerialQueue> m_queue;
    double m_retryDelay = 15;
    std::optional<int> m_source;
    std::optional<int> m_dirSource;
    std::optional<QDateTime> m_pending;
    bool m_watchingWAL = false;
    bool m_stopped = false;
};

} // namespace quendle
