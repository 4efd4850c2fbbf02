#pragma once

#include "WembrelCore/keepawake/ClosedLidHelperClient.h"
#include "WembrelCore/keepawake/PowerAssertions.h"
#include "WembrelCore/keepawake/SleepEvents.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>

namespace quendle {

// Power assertions that only remember what is held; `refuse` makes the next creations fail.
struct FakePowerAssertions : PowerAssertions {
    struct Held {
        Kind kind;
        QString name;
    };
    QHash<quint32, Held> held;
    QStringList log;
    bool refuse = false;
    QList<PowerAssertion> others;
    quint32 next = 0;

    quint32 create(Kind kind, const QString &name) override
    {
        log.append(kind == Kind::display ? QStringLiteral("create display") : QStringLiteral("create system"));
        if (refuse)
            return 0;
        held.insert(++next, {kind, name});
        return next;
    }
    void release(quint32 id) override
    {
        log.append(QStringLiteral("release"));
        held.remove(id);
    }
    QList<PowerAssertion> current() override { return others; }
};

// Lid, sleep and power events pressed by hand, with a settable heat and display.
struct FakeSleepEvents : SleepEvents {
    Handlers handlers;
    bool started = false;
    qint64 thermal = 0;
    bool external = false;

    void start(Handlers h) override
    {
        handlers = std::move(h);
        started = true;
    }
    void stop() override
    {
        handlers = {};
        started = false;
    }
    qint64 thermalState() const override { return thermal; }
    bool externalDisplayConnected() const override { return external; }
};

// The closed-lid daemon's client: calls wait until the test answers them, in order.
struct FakeClosedLidHelperClient : ClosedLidHelperClient {
    struct Call {
        QString name;
        qint64 lease = 0;
        qint64 deadline = 0;
        qint64 floor = 0;
        QPointer<QObject> context;
        Reply reply;
    };
    QList<Call> pending;
    QStringList log;
    bool installed = false;
    bool identity = true;
    bool valid = true;

    void status(QObject *c, Reply r) override { add({QStringLiteral("status"), 0, 0, 0, c, std::move(r)}); }
    void hold(qint64 lease, qint64 deadline, qint64 floor, QObject *c, Reply r) override
    {
        add({QStringLiteral("hold"), lease, deadline, floor, c, std::move(r)});
    }
    void renew(QObject *c, Reply r) override { add({QStringLiteral("renew"), 0, 0, 0, c, std::move(r)}); }
    void release(QObject *c, Reply r) override { add({QStringLiteral("release"), 0, 0, 0, c, std::move(r)}); }
    void allowSleep(QObject *c, Reply r) override { add({QStringLiteral("allowSleep"), 0, 0, 0, c, std::move(r)}); }
    void disconnect() override { log.append(QStringLiteral("disconnect")); }
    bool helperInstalled() const override { return installed; }
    bool hasIdentity() const override { return identity; }
    bool installedHelperValid() const override { return valid; }

    // Answers the oldest waiting call; false when none waits.
    bool answer(std::optional<ClosedLidHelperStatus> status)
    {
        if (pending.isEmpty())
            return false;
        Call call = pending.takeFirst();
        if (call.context && call.reply)
            call.reply(std::move(status));
        return true;
    }
    QString nextName() const { return pending.isEmpty() ? QString() : pending.first().name; }

    // A status of this build's daemon.
    static ClosedLidHelperStatus reply(bool ok, bool holding, bool sleepDisabled = false)
    {
        ClosedLidHelperStatus s;
        s.helperVersion = 5;
        s.ok = ok;
        s.holding = holding;
        s.sleepDisabled = sleepDisabled;
        return s;
    }

private:
    void add(Call call)
    {
        log.append(call.name);
        pending.append(std::move(call));
    }
};

} // namespace quendle
