#pragma once

#include "WembrelCore/keepawake/KeepAwakeRecords.h"

#include <QList>
#include <QString>

namespace quendle {

// The system's power assertions: the ones this app holds to keep the machine
// (and its display) awake, and every process's, for the Awake Radar.
class PowerAssertions {
public:
    enum class Kind { system, display };

    virtual ~PowerAssertions() = default;
    // Holds an assertion named `name`; its id, or 0 when the system refused. Main thread.
    virtual quint32 create(Kind kind, const QString &name) = 0;
    // Nothing happens for 0 or an id already released. Main thread.
    virtual void release(quint32 id) = 0;
    // Every process's assertions (through AwakeRadar::parse), with the
    // executable's path where it can be read; empty when they cannot be read.
    // May block: background threads.
    virtual QList<PowerAssertion> current() = 0;
};

} // namespace quendle
