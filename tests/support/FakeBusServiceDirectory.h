#pragma once

#include "WembrelCore/permissions/BusServiceDirectory.h"

#include <QSet>

namespace quendle {

// Message-bus services from two sets.
class FakeBusServiceDirectory : public BusServiceDirectory {
public:
    QSet<QString> session;
    QSet<QString> system;

    bool hasSessionService(const QString &name) override { return session.contains(name); }
    bool hasSystemService(const QString &name) override { return system.contains(name); }
};

} // namespace quendle
