#pragma once

#include "WembrelCore/app/InstanceLineReader.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class QLocalServer;
class QLocalSocket;

namespace quendle {

// One running instance per user: a later launch hands its links (or a plain
// "reopen") to the running one over a local socket in a private runtime
// folder, and exits. The server accepts only peers of the same user, gives
// each a few seconds to send its lines and holds only a few at once.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype maxLineBytes = InstanceLineReader::maxLineBytes;
    static constexpr int peerDeadlineMs = 5000;
    static constexpr int maxConnections = 8;

    // $XDG_RUNTIME_DIR/quendle, else /tmp/quendle-<uid>; created 0700. Empty
    // when the folder cannot be made private (wrong owner, a link, loose mode).
    static QString runtimeFolder();
    static QString socketPath(const QString &folder);

    explicit InstanceChannel(const QString &folder, QObject *parent = nullptr);
    ~InstanceChannel() override;

    // Hands the links to a running instance; true when one took them.
    bool forward(const QList<QUrl> &urls, int timeoutMs = 2000);
    // Becomes the running instance; false when the socket cannot be served.
    bool listen();
    bool isListening() const;
    QString path() const { return m_path; }
    // Connections held now (accepted and not yet closed).
    int connectionCount() const { return int(m_readers.size()); }
    // For tests: how long a peer may take before it is closed.
    void setPeerDeadline(int ms) { m_peerDeadlineMs = ms; }

    // The uid of a connected peer, or -1 when the kernel does not say.
    static qint64 peerUid(qintptr socketDescriptor);

signals:
    // Links from a later launch; empty for a plain reopen.
    void received(const QList<QUrl> &urls);

private:
    void accept();
    void readFrom(QLocalSocket *socket);
    void drop(QLocalSocket *socket);

    QString m_path;
    QLocalServer *m_server = nullptr;
    QHash<QLocalSocket *, InstanceLineReader> m_readers;
    int m_peerDeadlineMs = peerDeadlineMs;
};

} // namespace quendle
