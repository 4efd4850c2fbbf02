#pragma once

#include "WembrelClosedLidHelper/PeerCheck.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;

namespace quendle {

class HoldController;

// Accepts clients on the daemon's Unix socket after checking the peer, and
// serves each one's request lines with one status line per request. The
// kernel passes the sender's credentials with every read: bytes sent by any
// process other than the admitted one end the connection.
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
    void readFrom(qint64 id);
    void serveLines(qint64 id);
    void send(qint64 id, const QByteArray &bytes);
    void flush(qint64 id);
    void drop(qint64 id);
    Client *client(qint64 id) const;

    HoldController &m_controller;
    PeerCheck::Policy m_policy;
    std::function<void(const QString &)> m_log;
    int m_listenFd = -1;
    QSocketNotifier *m_listener = nullptr;
    std::map<qint64, std::unique_ptr<Client>> m_clients;
};

} // namespace quendle
