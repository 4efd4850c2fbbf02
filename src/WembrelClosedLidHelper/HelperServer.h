#pragma once

#include "WembrelClosedLidHelper/PeerCheck.h"

#include <QHash>
#include <QObject>

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace quendle {

class HoldController;

// Accepts clients on the daemon's Unix socket after checking the peer, and
// serves each one's request lines with one status line per request.
class HelperServer : public QObject
{
    Q_OBJECT
public:
    HelperServer(HoldController &controller, PeerCheck::Policy policy, std::function<void(const QString &)> log,
                 QObject *parent = nullptr);
    ~HelperServer() override;

    // Serves an already listening socket (handed over by systemd).
    bool listenOn(int fd);
    // Creates the socket at the path, mode 0666 from the start: who may talk
    // is decided per peer, not by the file mode.
    bool listenAt(const QString &path);

    // A connection that has not sent a request by then is closed.
    static constexpr int firstRequestMs = 5000;
    // Bytes of replies a client may leave unread.
    static constexpr qint64 maxUnreadReplies = 65536;

private:
    struct Client;
    void accept();
    void readFrom(QLocalSocket *socket);
    void drop(QLocalSocket *socket);

    HoldController &m_controller;
    PeerCheck::Policy m_policy;
    std::function<void(const QString &)> m_log;
    QLocalServer *m_server;
    QHash<QLocalSocket *, qint64> m_ids;
    QHash<QLocalSocket *, QByteArray> m_buffers;
};

} // namespace quendle
