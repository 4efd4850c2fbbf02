#include "WembrelCore/runtime/RuntimeRecords.h"

#include <algorithm>
#include <map>

namespace quendle {

DevServerTracker::DevServerTracker(int missesBeforeStopped)
    : missesBeforeStopped(std::max(missesBeforeStopped, 1))
{
}

QList<DevServerEvent> DevServerTracker::update(const QList<DevServer> &servers)
{
    std::map<int, DevServer> now;
    for (const DevServer &server : servers)
        now.try_emplace(server.listener.port, server);
    if (isFirstScan) {
        isFirstScan = false;
        current.clear();
        for (const auto &[port, server] : now)
            current.insert(port, server);
        return {};
    }
    QList<DevServerEvent> events;
    for (const auto &[port, server] : now) {
        misses.remove(port);
        if (const auto old = current.constFind(port); old != current.cend()) {
            if (old->identity != server.identity)
                events.append({ DevServerEvent::Kind::restarted, server, *old });
        } else if (!adopting.contains(port)) {
            events.append({ DevServerEvent::Kind::up, server, std::nullopt });
        }
        current.insert(port, server);
    }
    adopting.clear();
    QList<int> tracked = current.keys();
    std::sort(tracked.begin(), tracked.end());
    const int limit = std::max(missesBeforeStopped, 1);
    for (const int port : tracked) {
        if (now.count(port))
            continue;
        const int n = misses.value(port) + 1;
        if (n >= limit) {
            events.append({ DevServerEvent::Kind::down, current.take(port), std::nullopt });
            misses.remove(port);
        } else {
            misses.insert(port, n);
        }
    }
    return events;
}

void DevServerTracker::forget(int port)
{
    current.remove(port);
    misses.remove(port);
}

void DevServerTracker::adopt(int port)
{
    adopting.insert(port);
}

} // namespace quendle
