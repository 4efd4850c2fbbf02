#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class QLocalServer;
class QLocalSocket;

namespace quendle {

// One running instance per user: a later launch hands its links (or a plain
// "reopen") to the running one over a local socket in a private runtime
// folder, and exits. The server accepts only peers of the same user.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype maxLineBytes = 64 * 1024;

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

    // The uid of a connected peer, or -1 when the kernel does not say.
    static qint64 peerUid(qintptr socketDescriptor);

signals:
    // Links from a later launch; empty for a plain reopen.
    void received(const QList<QUrl> &urls);

private:
    void accept();
    void readFrom(QLocalSocket *socket);

    QString m_path;
    QLocalServer *m_server = nullptr;
};

} // namespace quendle
