#pragma once

#include <QDateTime>
#include <QJsonObject>

#include <optional>

namespace quendle {

// Where a stamp's process facts come from: the system, or a fake in tests.
class ProcessStampSource {
public:
    virtual ~ProcessStampSource() = default;
    virtual qint32 processId() const = 0;
    // Seconds since 1970-01-01 UTC; 0 when it cannot be read.
    virtual qint64 bootTime() const = 0;
    // The login session the process runs in; 0 when it cannot be read.
    virtual quint32 loginSession() const = 0;
};

// The system's answers: getpid, the kernel's boot time and the login session
// from /proc/self/sessionid.
class SystemProcessStampSource : public ProcessStampSource {
public:
    qint32 processId() const override;
    qint64 bootTime() const override;
    quint32 loginSession() const override;

    // The session id as /proc/self/sessionid gives it; 0 for unset or malformed.
    static quint32 parseSessionId(const QByteArray &text);
};

// Who a running process is and when it said so; decides whether state saved
// by an earlier run comes back after a relaunch.
struct ProcessStamp {
    QDateTime at;
    qint32 pid = 0;
    qint64 boot = 0;
    quint32 login = 0;

    static ProcessStamp current(const QDateTime &now);
    static ProcessStamp current(const QDateTime &now, const ProcessStampSource &source);

    // Same login session and a boot time at most 60 seconds apart.
    bool sameLogin(const ProcessStamp &other) const;

    QJsonObject toJson() const;
    // Needs all four keys.
    static std::optional<ProcessStamp> fromJson(const QJsonObject &object);

    friend bool operator==(const ProcessStamp &, const ProcessStamp &) = default;
};

} // namespace quendle
