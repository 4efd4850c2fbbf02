#include "WembrelCore/runtime/RuntimeRecords.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

DevServer serverOn(int port, qint32 pid, quint64 start = 1)
{
    DevServer s;
    s.listener = { pid, port, ListenAddress::any, IPFamily::ipv4 };
    s.identity = { pid, start, "/usr/bin/node" };
    s.name = "node";
    return s;
}

DevServerEvent up(const DevServer &s)
{
    return { DevServerEvent::Kind::up, s, std::nullopt };
}
DevServerEvent down(const DevServer &s)
{
    return { DevServerEvent::Kind::down, s, std::nullopt };
}
DevServerEvent restarted(const DevServer &o, const DevServer &n)
{
    return { DevServerEvent::Kind::restarted, n, o };
}

} // namespace

TEST(DevServerTracker, FirstScanIsSilentAndEventsComeInPortOrder)
{
    DevServerTracker tracker(2);
    const DevServer a = serverOn(8080, 900), b = serverOn(4000, 400), c = serverOn(9000, 10);
    EXPECT_TRUE(tracker.update({ a, b, c }).isEmpty());
    EXPECT_EQ(tracker.current.size(), 3);
    EXPECT_TRUE(tracker.update({ b, c }).isEmpty()); // 8080 missed once
    const DevServer vite = serverOn(5173, 51), web = serverOn(3000, 30), other = serverOn(4000, 401);
    EXPECT_EQ(tracker.update({ vite, web, other, c }),
        (QList<DevServerEvent> { up(web), restarted(b, other), up(vite), down(a) }));

    DevServerTracker empty(2);
    EXPECT_TRUE(empty.update({}).isEmpty());
    EXPECT_EQ(empty.update({ web }), QList<DevServerEvent> { up(web) });
}

TEST(DevServerTracker, MissesAdoptAndForget)
{
    for (const int n : { 0, 1 }) {
        DevServerTracker quick(n);
        quick.update({ serverOn(3000, 1) });
        EXPECT_EQ(quick.update({}), QList<DevServerEvent> { down(serverOn(3000, 1)) }) << n;
    }

    DevServerTracker tracker(2);
    const DevServer first = serverOn(3000, 1);
    tracker.update({ first });
    EXPECT_TRUE(tracker.update({}).isEmpty());
    DevServer renamed = first;
    renamed.framework = Framework::vite; // same identity, new record
    EXPECT_TRUE(tracker.update({ renamed, serverOn(3000, 99) }).isEmpty()); // the first on a port counts
    EXPECT_EQ(tracker.current.value(3000), renamed);
    EXPECT_TRUE(tracker.misses.isEmpty());
    EXPECT_EQ(
        tracker.update({ serverOn(3000, 1, 2) }), QList<DevServerEvent> { restarted(renamed, serverOn(3000, 1, 2)) });

    tracker.adopt(5000);
    tracker.adopt(6000);
    EXPECT_TRUE(tracker.update({ serverOn(3000, 1, 2), serverOn(5000, 5) }).isEmpty());
    EXPECT_TRUE(tracker.current.contains(5000));
    EXPECT_TRUE(tracker.adopting.isEmpty());
    EXPECT_EQ(tracker.update({ serverOn(3000, 1, 2), serverOn(5000, 5), serverOn(6000, 6) }),
        QList<DevServerEvent> { up(serverOn(6000, 6)) });

    tracker.forget(6000);
    EXPECT_TRUE(tracker.update({ serverOn(3000, 1, 2), serverOn(5000, 5) }).isEmpty());
    EXPECT_TRUE(tracker.update({ serverOn(3000, 1, 2), serverOn(5000, 5) }).isEmpty());
    EXPECT_EQ(tracker.update({ serverOn(3000, 1, 2), serverOn(5000, 5), serverOn(6000, 6) }),
        QList<DevServerEvent> { up(serverOn(6000, 6)) });
}
