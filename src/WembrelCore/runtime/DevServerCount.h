#pragma once

namespace quendle {

// How many development servers run now; the dev-server feature offers it.
class DevServerCount {
public:
    virtual ~DevServerCount() = default;
    virtual int runningServers() const = 0;
};

} // namespace quendle
