#pragma once

#include "WembrelCore/keepawake/ClosedLidHelperClient.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace quendle {

class SerialQueue;

// The closed-lid daemon over its root-owned Unix socket. Calls run one at a
// time on the serial queue "com.quendle.closedlid.client" with a blocking
// connection that stays open between calls (the daemon ties a hold to it);
// a connection opens only while the installed daemon and its socket are
// root's alone and the daemon is the build this app expects.
class SocketClosedLidHelperClient : public ClosedLidHelperClient {
public:
    struct Paths {
        QString socket;
        QString binary;
        QString serviceUnit;
        QString socketUnit;
    };
    // The installed daemon's paths; `expectedDigest` is the SHA-256 of the daemon this build trusts.
    static Paths installedPaths();

    SocketClosedLidHelperClient(Paths paths, QByteArray expectedDigest, bool checkOwnership = true);
    ~SocketClosedLidHelperClient() override;

    void status(QObject *context, Reply reply) override;
    void hold(qint64 leaseSeconds, qint64 hardDeadlineSeconds, qint64 batteryFloor, QObject *context,
              Reply reply) override;
    void renew(QObject *context, Reply reply) override;
    void release(QObject *context, Reply reply) override;
    void allowSleep(QObject *context, Reply reply) override;
    void disconnect() override;

    bool helperInstalled() const override;
    bool hasIdentity() const override;
    bool installedHelperValid() const override;

    struct State;

private:
    void call(int kind, qint64 lease, qint64 deadline, qint64 floor, QObject *context, Reply reply);

    Paths m_paths;
    QByteArray m_expected;
    bool m_checkOwnership;
    std::shared_ptr<State> m_state;
    std::unique_ptr<SerialQueue> m_queue;
};

} // namespace quendle
