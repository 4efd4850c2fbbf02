#include "WembrelCore/keepawake/KeepAwakeRecords.h"
#include "WembrelCore/keepawake/WorkloadMatcher.h"
#include "WembrelCore/keepawake/WorkloadProcessSource.h"

#include "TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace quendle {
namespace {

// A process table in memory; counts argument reads.
class FakeProcesses : public WorkloadProcessSource
{
public:
    struct Proc {
        QString name;
        uint uid = 1000;
        quint64 start = 1'700'000'000'000'000;
        QString path = QStringLiteral("/usr/bin/x");
        QStringList argv;
        double cpu = 0;
    };
    QMap<qint32, Proc> table;
    int argumentReads = 0;

    qint32 ownPid() override { return 1; }
    uint currentUid() override { return 1000; }
    QList<qint32> pids() override { return table.keys(); }
    std::optional<QString> name(qint32 pid) override { return find(pid) ? std::optional(find(pid)->name) : std::nullopt; }
    std::optional<uint> effectiveUid(qint32 pid) override { return find(pid) ? std::optional(find(pid)->uid) : std::nullopt; }
    std::optional<quint64> startMicros(qint32 pid) override { return find(pid) ? std::optional(find(pid)->start) : std::nullopt; }
    std::optional<QString> executablePath(qint32 pid) override { return find(pid) ? std::optional(find(pid)->path) : std::nullopt; }
    std::optional<QStringList> arguments(qint32 pid) override
    {
        ++argumentReads;
        return find(pid) ? std::optional(find(pid)->argv) : std::nullopt;
    }
    std::optional<QString> workingFolder(qint32) override { return QStringLiteral("/home/ada/src"); }
    std::optional<double> cpuTime(qint32 pid) override { return find(pid) ? std::optional(find(pid)->cpu) : std::nullopt; }

private:
    Proc *find(qint32 pid) { return table.contains(pid) ? &table[pid] : nullptr; }
};

const QDateTime scanT0 = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

struct ProbeScanner : WorkloadScanner {
    qsizetype cached() const { return m_argvCache.size(); }
    qsizetype sampled() const { return m_sampler.last.size(); }
};

TEST(WorkloadScanner, FindsTheUsersOwnWorkloadsAndCachesArguments)
{
    FakeProcesses p;
    p.table[1] = {QStringLiteral("claude"), 1000, 1, {}, {QStringLiteral("claude")}, 0};         // ourselves
    p.table[10] = {QStringLiteral("claude"), 1000, 5'000'000, {}, {QStringLiteral("claude")}, 0};
    p.table[11] = {QStringLiteral("claude"), 0, 5'000'000, {}, {QStringLiteral("claude")}, 0};   // root's
    p.table[12] = {QStringLiteral("firefox"), 1000, 5'000'000, {}, {QStringLiteral("firefox")}, 0};
    p.table[13] = {QStringLiteral("cargo"), 1000, 5'000'000, {}, {QStringLiteral("cargo"), QStringLiteral("build")}, 0};

    ProbeScanner scanner;
    const auto first = scanner.scan(WorkloadMatcher::defaultRules(), p, scanT0);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].pid, 10);
    EXPECT_EQ(first[0].cwd, QStringLiteral("/home/ada/src"));
    EXPECT_EQ(first[0].started, QDateTime::fromSecsSinceEpoch(5, Qt::UTC));
    EXPECT_EQ(first[0].cpu, -1);
    EXPECT_EQ(p.argumentReads, 2);

    // A busy build shows up once a second reading gives its CPU.
    p.table[13].cpu = 1000;
    const auto second = scanner.scan(WorkloadMatcher::defaultRules(), p, scanT0.addSecs(10));
    ASSERT_EQ(second.size(), 2);
    EXPECT_EQ(second[1].label, QStringLiteral("cargo"));
    EXPECT_GT(second[1].cpu, 5);
    EXPECT_EQ(p.argumentReads, 2) << "arguments are read once per process start";

    // A restarted pid is read again; a gone process is forgotten.
    p.table[10].start += 1;
    p.table.remove(13);
    scanner.scan(WorkloadMatcher::defaultRules(), p, scanT0.addSecs(20));
    EXPECT_EQ(p.argumentReads, 3);
    EXPECT_EQ(scanner.cached(), 1);
    EXPECT_EQ(scanner.sampled(), 1);

    EXPECT_TRUE(scanner.scan({}, p, scanT0).isEmpty());
    EXPECT_EQ(scanner.cached(), 1);
}

TEST(WorkloadScanner, ACutProcessNameStillLeadsToItsRule)
{
    FakeProcesses p;
    p.table[20] = {QStringLiteral("long-running-sc"), 1000, 1, {},
                   {QStringLiteral("/opt/long-running-script"), QStringLiteral("--x")}, 0};
    ProbeScanner scanner;
    const auto found = scanner.scan({{WorkloadKind::custom, QStringLiteral("long-running-script"), 0}}, p, scanT0);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].label, QStringLiteral("long-running-script"));
}

TEST(WorkloadScanner, ReadsAProcTree)
{
    QTemporaryDir dir;
    auto put = [&](const QString &file, const QByteArray &bytes) { writeFile(dir.filePath(file), bytes); };
    put(QStringLiteral("stat"), "cpu  1 2 3\nbtime 1700000000\n");
    put(QStringLiteral("77/comm"), "node\n");
    put(QStringLiteral("77/status"), "Name:\tnode\nUid:\t1000\t1001\t1000\t1000\n");
    put(QStringLiteral("77/stat"), "77 (node (x) y) S 1 77 77 0 -1 4194304 1 0 0 0 250 50 0 0 20 0 1 0 1000 0 0\n");
    put(QStringLiteral("77/cmdline"), QByteArray("node\0/usr/bin/claude\0--print\0", 29));
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/bin/node"), dir.filePath(QStringLiteral("77/exe"))));
    put(QStringLiteral("self/comm"), "x\n");

    ProcWorkloadSource proc(dir.path());
    EXPECT_EQ(proc.pids(), QList<qint32>{77});
    EXPECT_EQ(proc.name(77), QStringLiteral("node"));
    EXPECT_EQ(proc.effectiveUid(77), 1001u);
    const long ticks = ::sysconf(_SC_CLK_TCK);
    EXPECT_EQ(proc.startMicros(77), 1'700'000'000'000'000ULL + 1000ULL * 1'000'000ULL / quint64(ticks));
    EXPECT_EQ(proc.cpuTime(77), 300.0 / double(ticks));
    EXPECT_EQ(proc.arguments(77),
              (QStringList{QStringLiteral("node"), QStringLiteral("/usr/bin/claude"), QStringLiteral("--print")}));
    EXPECT_EQ(proc.executablePath(77), QStringLiteral("/usr/bin/node"));
    EXPECT_FALSE(proc.workingFolder(77));
    EXPECT_FALSE(proc.name(78));
}

TEST(CPUSampler, PercentOfOneCoreBetweenReadings)
{
    CPUSampler sampler;
    const QDateTime t0 = QDateTime::fromSecsSinceEpoch(1000, Qt::UTC);
    double cpu = 10;
    const auto read = [&](qint32) { return std::optional<double>(cpu); };
    EXPECT_FALSE(sampler.percent(5, t0, read));
    cpu = 12;
    EXPECT_EQ(sampler.percent(5, t0.addSecs(4), read), 50.0);
    EXPECT_FALSE(sampler.percent(5, t0.addSecs(4), read)) << "no time passed";
    cpu = 1;
    EXPECT_EQ(sampler.percent(5, t0.addSecs(8), read), 0.0);
    EXPECT_FALSE(sampler.percent(5, t0.addSecs(9), [](qint32) { return std::optional<double>(); }));
    EXPECT_TRUE(sampler.last.isEmpty());
    sampler.percent(6, t0, read);
    sampler.percent(7, t0, read);
    sampler.retain({7});
    EXPECT_EQ(sampler.last.keys(), QList<qint32>{7});
}

} // namespace
} // namespace quendle
