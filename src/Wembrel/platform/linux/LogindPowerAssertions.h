#pragma once

#include "WembrelCore/keepawake/PowerAssertions.h"

#include <QHash>
#include <QMap>
#include <QVariantMap>

namespace quendle {

// Power assertions as logind inhibitor locks: "idle:sleep" in block mode on
// the system bus (the kernel drops the lock with its file descriptor), plus
// the session's screen-saver inhibition for the display kind. The radar
// lists logind's current block inhibitors.
class LogindPowerAssertions : public PowerAssertions {
public:
    LogindPowerAssertions() = default;
    ~LogindPowerAssertions() override;

    quint32 create(Kind kind, const QString &name) override;
    void release(quint32 id) override;
    QList<PowerAssertion> current() override;

    // One logind inhibitor as ListInhibitors reports it.
    struct Inhibitor {
        QString what;
        QString who;
        QString why;
        QString mode;
        uint uid = 0;
        uint pid = 0;
    };
    // The inhibitors that block sleep, by process, in the form AwakeRadar::parse reads.
    static QMap<qint32, QList<QVariantMap>> byProcess(const QList<Inhibitor> &inhibitors);

private:
    struct Held {
        int fd = -1;
        std::optional<uint> screenSaverCookie;
    };
    QHash<quint32, Held> m_held;
    quint32 m_next = 0;
};

} // namespace quendle
