#pragma once

#include "WembrelCore/settings/ProcessStamp.h"

namespace quendle {

// Process facts chosen by the test instead of read from the system.
class FakeProcessStampSource : public ProcessStampSource {
public:
    qint32 pid = 100;
    qint64 boot = 1'700'000'000;
    quint32 login = 7;

    qint32 processId() const override { return pid; }
    qint64 bootTime() const override { return boot; }
    quint32 loginSession() const override { return login; }
};

} // namespace quendle
