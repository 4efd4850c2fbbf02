#include "WembrelCore/vitals/BatteryState.h"
#include "WembrelCore/vitals/LidFlags.h"
#include "WembrelCore/vitals/SystemSampler.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

class FakeSystemProbe : public SystemProbe {
public:
    QList<CPUTicks> ticks;
    QHash<QString, NetBytes> net;
    QDateTime clock = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    QList<CPUTicks> cpuTicks() override { return ticks; }
    std::optional<MemoryStats> memory() override { return MemoryStats{4096, 1, 2, 3, 4, 0, 0, 8192}; }
    QHash<QString, NetBytes> netCounters() override { return net; }
    std::optional<int> pressure() override { return std::nullopt; }
    QDateTime now() override { return clock; }
};

QVariantMap battery(QVariant current, QVariant max, const QString &state, QVariant charging = {})
{
    QVariantMap d{{u"Type"_s, u"InternalBattery"_s}, {u"Current Capacity"_s, current}, {u"Max Capacity"_s, max},
                  {u"Power Source State"_s, state}};
    if (charging.isValid())
        d.insert(u"Is Charging"_s, charging);
    return d;
}

} // namespace

TEST(SystemLoadTest, ProcParsers)
{
    const QList<CPUTicks> ticks = ProcText::cpuTicks("cpu  10 0 10 80 0 0 0\ncpu0 5 1 4 40 2 1 1\ncpu1 5 0 5 40\nintr 1\n");
    EXPECT_EQ(ticks, (QList<CPUTicks>{{5, 6, 42, 1}, {5, 5, 40, 0}}));
    const auto mem = ProcText::memory("MemTotal: 8000 kB\nMemFree: 4096 kB\nActive: 2048 kB\nInactive: 1024 kB\n");
    ASSERT_TRUE(mem);
    EXPECT_EQ(mem->free, 1024u);
    EXPECT_EQ(mem->totalBytes, 8'192'000u);
    EXPECT_FALSE(ProcText::memory("nothing"));
    const auto dev = ProcText::netDev("Inter-| Receive\n face |bytes\n  lo: 10 1 0 0 0 0 0 0 20 2 0 0 0 0 0 0\n"
                                      "wlp2s0: 1000 5 0 0 0 0 0 0 300 3 0 0 0 0 0 0\n");
    EXPECT_EQ(dev.value(u"wlp2s0"_s), (NetBytes{1000, 300}));
    EXPECT_EQ(ProcText::pressureLevel("some avg10=25.00 avg60=1 avg300=0 total=1\nfull avg10=1.00 avg60=0 avg300=0 total=1\n"), 2);
    EXPECT_EQ(ProcText::pressureLevel("some avg10=50.00\nfull avg10=12.00\n"), 4);
    EXPECT_EQ(ProcText::pressureLevel(""), 1);
}

TEST(SystemLoadTest, RatesCountRealInterfacesAndThirtyTwoBitWraps)
{
    const QHash<QString, NetBytes> before{{u"en0"_s, {3'500'000'000ULL, 100}}, {u"lo"_s, {0, 0}}, {u"eth0"_s, {0, 0}}};
    const QHash<QString, NetBytes> after{{u"en0"_s, {100, 300}}, {u"lo"_s, {1000, 1000}}, {u"eth0"_s, {200, 0}}, {u"wlan0"_s, {999, 999}}};
    const auto rate = NetCounters::delta(before, after, 2);
    EXPECT_EQ(rate.downPerSec, (100 + 4'294'967'296ULL - 3'500'000'000ULL + 200) / 2);
    EXPECT_EQ(rate.upPerSec, 100u);
    EXPECT_EQ(NetCounters::delta(before, after, 0), NetCounters::Rate{});
    EXPECT_EQ(CPUUsage::delta({{0, 0, 0, 0}}, {{30, 10, 50, 10}}), (CPUUsage{50, {50}}));
    EXPECT_EQ(CPUUsage::delta({}, {{1, 1, 1, 1}}), CPUUsage{});
}

TEST(SystemLoadTest, SamplerRunsWhileSubscribedAndKeepsSixtyValues)
{
    FakeSystemProbe probe;
    probe.ticks = {{0, 0, 0, 0}};
    SystemSampler sampler(probe);
    int samples = 0;
    sampler.onSample = [&] { samples += sampler.cpuHistory().size() > 0 ? 1 : 0; };
    sampler.subscribe(u"a"_s);
    sampler.subscribe(u"a"_s);
    sampler.subscribe(u"b"_s);
    EXPECT_TRUE(sampler.sampling());
    EXPECT_EQ(sampler.cpu(), CPUUsage{});
    sampler.unsubscribe(u"a"_s);
    sampler.unsubscribe(u"never"_s);
    EXPECT_TRUE(sampler.sampling());
    for (int i = 1; i <= 61; ++i) {
        probe.ticks = {{std::uint64_t(i), 0, std::uint64_t(i), 0}};
        probe.clock = probe.clock.addSecs(2);
        sampler.tick();
    }
    EXPECT_EQ(sampler.cpuHistory().size(), 60);
    EXPECT_EQ(sampler.netHistory().size(), 60);
    EXPECT_EQ(sampler.cpu().total, 50);
    EXPECT_EQ(sampler.pressure(), 1);
    EXPECT_EQ(samples, 61);
    sampler.unsubscribe(u"b"_s);
    EXPECT_FALSE(sampler.sampling());
}

TEST(SystemLoadTest, BatteryReadingRules)
{
    using R = BatteryReading;
    const QList<std::pair<QList<QVariantMap>, R>> cases{
        {{}, R{std::nullopt, true, true}},
        {{{{u"Type"_s, u"UPS"_s}}, battery(3, 4, u"Battery Power"_s)}, R{75, false, false}},
        {{battery(2, 3, u"AC Power"_s, false)}, R{67, false, true}},
        {{battery(1, 8, u"AC Power"_s, true)}, R{13, true, true}},
        {{battery(100, 100, u"AC Power"_s, false)}, R{100, true, true}},
        {{battery(99, 100, u"AC Power"_s, false)}, R{99, false, true}},
        {{battery(5, 0, u"AC Power"_s, true)}, R{std::nullopt, true, true}},
    };
    for (const auto &[sources, expected] : cases)
        EXPECT_EQ(PowerSources::reading(sources), expected);
    const auto state = BatteryState::parse({battery(3, 4, u"AC Power"_s, true)});
    ASSERT_TRUE(state);
    EXPECT_EQ(state->percent, 75);
    EXPECT_TRUE(state->isCharging);
}

TEST(SystemLoadTest, SysfsPowerSupplies)
{
    QTemporaryDir root;
    auto write = [&](const QString &path, const QByteArray &text) {
        QDir().mkpath(QFileInfo(root.filePath(path)).path());
        QFile f(root.filePath(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text + "\n");
    };
    write(u"AC/type"_s, "Mains");
    write(u"AC/online"_s, "1");
    write(u"hidpp_battery_0/type"_s, "Battery");
    write(u"hidpp_battery_0/scope"_s, "Device");
    write(u"hidpp_battery_0/capacity"_s, "20");
    write(u"BAT0/type"_s, "Battery");
    write(u"BAT0/capacity"_s, "100");
    write(u"BAT0/status"_s, "Full");
    EXPECT_EQ(PowerSources::readBatteryState(root.path()), (BatteryReading{100, true, true}));
    write(u"AC/online"_s, "0");
    write(u"BAT0/capacity"_s, "64");
    write(u"BAT0/status"_s, "Discharging");
    EXPECT_EQ(PowerSources::readBatteryState(root.path()), (BatteryReading{64, false, false}));
    EXPECT_EQ(PowerSources::readBatteryState(root.filePath(u"none"_s)), BatteryReading{});
}

TEST(SystemLoadTest, LidFlagsFromTheLoginManager)
{
    EXPECT_TRUE(LidFlags::flag(LidFlags::lidClosed, true, std::nullopt));
    EXPECT_FALSE(LidFlags::flag(LidFlags::lidClosed, std::nullopt, u"suspend"_s));
    EXPECT_TRUE(LidFlags::flag(LidFlags::lidCausesSleep, false, u"suspend"_s));
    EXPECT_FALSE(LidFlags::flag(LidFlags::lidCausesSleep, false, u"ignore"_s));
    EXPECT_FALSE(LidFlags::flag(LidFlags::lidCausesSleep, false, std::nullopt));
    EXPECT_FALSE(LidFlags::flag(u"NoSuchKey"_s, true, u"suspend"_s));
}
