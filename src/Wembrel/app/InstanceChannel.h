#pragma once

#include "WembrelCore/app/InstanceLineReader.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

class QSocketNotifier;

namespace quendle {

// One running instance per user: a later launch hands its links (or a plain
// "reopen") to the running one over a local socket in a private runtime
// folder, and exits. The server accepts only peers of the same user, gives
// each a few seconds to send its lines and holds only a few at once. A sender
// writes its lines and closes its side; the instance then acts on them and
// answers "ok" before it hangs up, so the sender knows they were taken.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype maxLineBytes = InstanceLineReader::maxLineBytes;
    static constexpr int peerDeadlineMs = 5000;
    static constexpr int maxConnections = 8;
    // All the lines of one launch together.
    static constexpr qint64 maxMessageBytes = 16 * maxLineBytes;
    // A sender turned away (too many at once) tries again for this long.
    static constexpr int retryMs = 2000;
    // Out of descriptors, the listening socket stays readable: accepting
    // pauses this long instead of spinning.
    static constexpr int acceptPauseMs = 250;

    enum class Forward {
        taken, // the running instance acted on the links
        noInstance, // nobody listens: this launch may become the instance
        failed, // an instance is there but did not confirm the links
    };

    // $XDG_RUNTIME_DIR/quendle, else /tmp/quendle-<uid>; created 0700. Empty
    // when the folder cannot be made private (wrong owner, a link, loose mode).
    static QString runtimeFolder();
    static QString socketPath(const QString &folder);

    explicit InstanceChannel(const QString &folder, QObject *parent = nullptr);
    ~InstanceChannel() override;

    // Hands the links to a running instance and waits, at most `timeoutMs`,
    // until it has acted on them.
    Forward forward(const QList<QUrl> &urls, int timeoutMs = 10000);
    // Becomes the running instance; false when the socket cannot be served.
    bool listen();
    bool isListening() const { return m_listenFD >= 0; }
    QString path() const { return m_path; }
    // Connections held now (accepted and not yet closed).
    int connectionCount() const { return int(m_peers.size()); }
    // For tests: how long a peer may take before it is closed.
    void setPeerDeadline(int ms) { m_peerDeadlineMs = ms; }
    // For tests: how long a sender turned away keeps trying.
    void setRetryWindow(int ms) { m_retryMs = ms; }

    // The uid of a connected peer, or -1 when the kernel does not say.
    static qint64 peerUid(qintptr socketDescriptor);

signals:
    // Links from a later launch; empty for a plain reopen.
    void received(const QList<QUrl> &urls);

private:
    struct Peer;

    void serve(int fd);
    void closeListener();
    void relisten();
    void accept();
    void readFrom(int fd);
    void drop(int fd);

    QString m_path;
    int m_listenFD = -1;
    // The socket file this instance made, so that only that one is removed.
    std::optional<std::pair<quint64, quint64>> m_fileID;
    QSocketNotifier *m_listenNotifier = nullptr;
    std::unordered_map<int, std::unique_ptr<Peer>> m_peers;
    int m_peerDeadlineMs = peerDeadlineMs;
    int m_retryMs = retryMs;
};

} // namespace quendle
