#pragma once

#include "ClosedLidKit/ClosedLidHelperStatus.h"

#include <QObject>

#include <functional>
#include <optional>

namespace quendle {

// The app's client of the closed-lid daemon. Every call runs off the main
// thread and answers once, on the main thread while `context` lives: the
// daemon's status, or none (no trusted daemon, no reply within 10 s, a reply
// that is no status). It never retries; a hold belongs to the connection, so
// `disconnect` ends it at the daemon.
class ClosedLidHelperClient {
public:
    using Reply = std::function<void(std::optional<ClosedLidHelperStatus>)>;

    virtual ~ClosedLidHelperClient() = default;

    virtual void status(QObject *context, Reply reply) = 0;
    virtual void hold(qint64 leaseSeconds, qint64 hardDeadlineSeconds, qint64 batteryFloor, QObject *context,
                      Reply reply) = 0;
    virtual void renew(QObject *context, Reply reply) = 0;
    virtual void release(QObject *context, Reply reply) = 0;
    virtual void allowSleep(QObject *context, Reply reply) = 0;
    // Drops the connection after the calls already queued; the next call connects again.
    virtual void disconnect() = 0;

    // The installed daemon's files are all there.
    virtual bool helperInstalled() const = 0;
    // This build knows which daemon it trusts (its expected digest).
    virtual bool hasIdentity() const = 0;
    // The installed daemon is root's alone and is the build this app expects.
    virtual bool installedHelperValid() const = 0;
};

} // namespace quendle
