#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quendle {

// The per-user Unix socket that carries one approval request and its reply.
// Plain blocking descriptors, shared by the app and the status-line tool.
namespace AgentAskSocket {

inline constexpr qint64 maxLine = 1048576;
// Longest path an address holds with a terminating zero left over.
inline constexpr int maxPathBytes = 103;

struct FileID {
    qint32 dev = 0;
    quint64 ino = 0;
    friend bool operator==(const FileID &, const FileID &) = default;
};

// "agent.sock" in the app's data folder under this home.
QString path(const QString &home);

// A connected descriptor whose reads end after `wait` seconds of silence.
std::optional<int> connect(const QString &path, double wait);
// Whether something listens on the socket: one connection that is closed at
// once, without sending anything. Never waits (a full backlog still counts).
bool accepts(const QString &path);
// A listening, non-blocking descriptor; the socket file is the owner's only.
std::optional<int> listen(const QString &path);
std::optional<FileID> fileID(const QString &path);
// Removes the socket only while it is still the one recorded.
void remove(const QString &path, const std::optional<FileID> &ifStill);
// True when the peer runs as this process's user.
bool sameUser(int fd);
bool writeLine(int fd, const QByteArray &data);
// One line without its line feed; absent at end of stream, error, time-out or past `max`.
std::optional<QByteArray> readLine(int fd, qint64 max);

} // namespace AgentAskSocket

} // namespace quendle
