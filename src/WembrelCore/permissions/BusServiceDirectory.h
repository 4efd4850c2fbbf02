#pragma once

#include <QString>

namespace quendle {

// Which message-bus services this desktop offers (running or started on demand).
class BusServiceDirectory {
public:
    virtual ~BusServiceDirectory() = default;
    virtual bool hasSessionService(const QString &name) = 0;
    virtual bool hasSystemService(const QString &name) = 0;
};

} // namespace quendle
