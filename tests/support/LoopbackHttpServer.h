#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <future>

namespace quendle {

// A one-request-at-a-time HTTP server on 127.0.0.1 for tests: keeps every
// request it got (head and body) and answers with `status` and `body`.
class LoopbackHttpServer : public QObject {
public:
    struct Request {
        QByteArray head;
        QByteArray body;
        QByteArray requestLine() const { return head.left(head.indexOf("\r\n")); }
        bool hasHeader(const QByteArray &line) const { return head.toLower().contains("\r\n" + line.toLower() + "\r\n"); }
    };

    QList<Request> requests;
    int status = 200;
    QByteArray body = "{}";
    QByteArray extraHeaders;

    LoopbackHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                auto *buffer = new QByteArray;
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                    buffer->append(s->readAll());
                    const qsizetype end = buffer->indexOf("\r\n\r\n");
                    if (end < 0)
                        return;
                    const QByteArray head = buffer->left(end + 2);
                    qsizetype length = 0;
                    for (const QByteArray &line : head.split('\n')) {
                        if (line.toLower().startsWith("content-length:"))
                            length = line.mid(15).trimmed().toLongLong();
                    }
                    if (buffer->size() - (end + 4) < length)
                        return;
                    requests.append({head, buffer->mid(end + 4, length)});
                    s->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: "
                             + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body);
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, [s, buffer] {
                    delete buffer;
                    s->deleteLater();
                });
            }
        });
    }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    // Runs blocking client work on another thread while this one serves.
    template <typename T>
    T serveWhile(std::function<T()> work)
    {
        auto future = std::async(std::launch::async, std::move(work));
        while (future.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return future.get();
    }

private:
    QTcpServer m_server;
};

} // namespace quendle
