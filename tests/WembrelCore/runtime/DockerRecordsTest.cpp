#include "WembrelCore/runtime/DockerRecords.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

QList<DockerContainer> containersOf(const QByteArray &body)
{
    const auto parsed = DockerContainer::list(body);
    EXPECT_TRUE(std::holds_alternative<QList<DockerContainer>>(parsed)) << body.toStdString();
    return std::holds_alternative<QList<DockerContainer>>(parsed) ? std::get<QList<DockerContainer>>(parsed)
                                                                  : QList<DockerContainer> {};
}

DockerStats statsOf(const QByteArray &body)
{
    const auto parsed = DockerStats::parse(body);
    EXPECT_TRUE(std::holds_alternative<DockerStats>(parsed)) << body.toStdString();
    return std::holds_alternative<DockerStats>(parsed) ? std::get<DockerStats>(parsed) : DockerStats {};
}

QByteArray frame(char stream, const QByteArray &payload)
{
    QByteArray header(8, '\0');
    header[0] = stream;
    header[4] = char((payload.size() >> 24) & 0xff);
    header[5] = char((payload.size() >> 16) & 0xff);
    header[6] = char((payload.size() >> 8) & 0xff);
    header[7] = char(payload.size() & 0xff);
    return header + payload;
}

} // namespace

TEST(DockerRecordsTest, ContainerListMapsTheEnginesFields)
{
    const auto containers = containersOf(R"([
        {"Id": "aaaaaaaaaaaa", "Names": ["/web"], "Image": "nginx", "State": "running", "Status": "Up 2 hours",
         "Created": 1700000000, "Ports": [{"PrivatePort": 80, "PublicPort": 8080, "Type": "tcp", "IP": "0.0.0.0"},
                                          {"PrivatePort": 80, "PublicPort": 8080, "Type": "tcp", "IP": "::"},
                                          {"PrivatePort": 3000, "PublicPort": 3000},
                                          {"PrivatePort": 5432, "Type": "tcp"}],
         "Labels": {"com.docker.compose.project": "shop", "com.docker.compose.service": "web",
                    "com.docker.compose.project.working_dir": "/home/u/shop", "other": null}},
        {"Id": "bbbbbbbbbbbb", "Names": [], "Labels": {"com.docker.compose.service": "db"}},
        {"Id": "cccccccccccc", "Names": ["//a/b/"], "State": null, "Status": "Exited (137) 5 minutes ago"}
    ])");
    ASSERT_EQ(containers.size(), 3);
    const DockerContainer &web = containers[0];
    EXPECT_EQ(web.name, "web");
    EXPECT_TRUE(web.isRunning());
    EXPECT_EQ(web.ports, (QList<int> { 3000, 8080 }));
    EXPECT_EQ(web.created, QDateTime::fromSecsSinceEpoch(1700000000, QTimeZone::utc()));
    EXPECT_EQ(web.project, "shop");
    EXPECT_EQ(web.workingDir, "/home/u/shop");

    const DockerContainer &bare = containers[1];
    EXPECT_EQ(bare.name, "bbbbbbbbbbbb");
    EXPECT_EQ(bare.state, "unknown");
    EXPECT_FALSE(bare.isRunning());
    EXPECT_EQ(bare.image, "");
    EXPECT_EQ(bare.status, "");
    EXPECT_EQ(bare.created.toSecsSinceEpoch(), 0);
    EXPECT_EQ(bare.service, "db");
    EXPECT_EQ(bare.project, std::nullopt);
    EXPECT_EQ(bare.workingDir, std::nullopt);

    EXPECT_EQ(containers[2].name, "a/b");
    EXPECT_EQ(containers[2].exitCode(), 137);

    EXPECT_TRUE(containersOf("[]").isEmpty());
}

TEST(DockerRecordsTest, MalformedRepliesFailAsAWhole)
{
    const QList<QByteArray> bodies {
        "",
        "{}",
        R"([{"Id": "aaaaaaaaaaaa"}, {"Names": ["/no-id"]}])",
        R"([{"Id": 12}])",
        R"([{"Id": "a", "Created": "yesterday"}])",
        R"([{"Id": "a", "Ports": [{"PublicPort": 80.5}]}])",
        R"([{"Id": "a", "Ports": [{"PublicPort": "80"}]}])",
        R"([{"Id": "a", "Names": [1]}])",
        R"([{"Id": "a", "Labels": {"x": 1}}])",
        R"([{"Id": "a", "Created": 1e300}])",
        "[1]",
    };
    for (const QByteArray &body : bodies)
        EXPECT_TRUE(std::holds_alternative<DockerDecodeError>(DockerContainer::list(body))) << body.toStdString();
    EXPECT_TRUE(std::holds_alternative<DockerDecodeError>(DockerStats::parse(R"({"memory_stats": {"usage": 1.5}})")));
    EXPECT_TRUE(std::holds_alternative<DockerDecodeError>(DockerStats::parse("[]")));
    EXPECT_TRUE(std::holds_alternative<DockerDecodeError>(DockerDiskUsage::parse(R"({"Images": [{"Size": "1"}]})")));
}

TEST(DockerRecordsTest, ExitCodesAndIDs)
{
    const QList<std::pair<QString, std::optional<qint64>>> statuses {
        { "Exited (137) 2 minutes ago", 137 },
        { "Exited (0) now", 0 },
        { "Exited (-1) now", -1 },
        { "Up 3 hours (healthy)", std::nullopt },
        { "Up 3 hours", std::nullopt },
        { "Exited () now", std::nullopt },
        { "odd ) then (1)", std::nullopt },
        { "(+2)", 2 },
        { "(1 2)", std::nullopt },
    };
    for (const auto &[status, code] : statuses) {
        DockerContainer c;
        c.status = status;
        EXPECT_EQ(c.exitCode(), code) << status.toStdString();
    }

    const QList<std::pair<QString, bool>> ids {
        { QString(12, 'a'), true },
        { QString(64, '0'), true },
        { QString(11, 'a'), false },
        { QString(65, 'a'), false },
        { "ABCDEF123456", false },
        { "my-container-1", false },
        { "abcdefabcdeg", false },
        { "abcdef/123456", false },
        { "../../../../x", false },
    };
    for (const auto &[id, valid] : ids)
        EXPECT_EQ(DockerContainer::isValidID(id), valid) << id.toStdString();
}

TEST(DockerRecordsTest, StatisticsAndCPUBetweenSamples)
{
    const DockerStats busy = statsOf(R"({
        "cpu_stats": {"cpu_usage": {"total_usage": 2000000000}, "system_cpu_usage": 110000000000, "online_cpus": 4},
        "precpu_stats": {"cpu_usage": {"total_usage": 1000000000}, "system_cpu_usage": 100000000000},
        "memory_stats": {"usage": 104857600, "stats": {"inactive_file": 31457280, "cache": 1}}})");
    EXPECT_DOUBLE_EQ(busy.cpuPercent, 40);
    EXPECT_EQ(busy.memoryBytes, 73400320);

    EXPECT_EQ(statsOf(R"({"cpu_stats": {"cpu_usage": {"total_usage": 2}, "system_cpu_usage": 5},
                          "precpu_stats": {"cpu_usage": {"total_usage": 1}, "system_cpu_usage": 5}})")
                  .cpuPercent,
        0);
    EXPECT_EQ(statsOf("{}"), (DockerStats { 0, 0, 0, 0, 1 }));
    EXPECT_EQ(statsOf(R"({"memory_stats": {"usage": 104857600, "stats": {"cache": 20000000}}})").memoryBytes, 84857600);
    EXPECT_EQ(statsOf(R"({"memory_stats": {"usage": 10, "stats": {"inactive_file": 20}}})").memoryBytes, 0);

    const DockerStats before { 0, 0, 100, 1000, 4 };
    EXPECT_DOUBLE_EQ(DockerStats::cpuPercentBetween({ 0, 0, 150, 1100, 0 }, before), 50);
    EXPECT_DOUBLE_EQ(DockerStats::cpuPercentBetween({ 0, 0, 150, 1100, 2 }, before), 100);
    EXPECT_EQ(DockerStats::cpuPercentBetween({ 0, 0, 50, 1100, 4 }, before), 0);
}

TEST(DockerRecordsTest, EventLines)
{
    const auto die = DockerEvent::parse(
        R"({"Type": "container", "Action": "die", "Actor": {"ID": "0123456789abcdef", "Attributes": {"exitCode": "137"}}})");
    EXPECT_EQ(die, (DockerEvent { "die", "0123456789abcdef", "0123456789ab", 137 }));
    EXPECT_EQ(DockerEvent::parse(R"({"Type": "container", "Action": "start", "id": "abc",
                                     "Actor": {"ID": "other", "Attributes": {"name": "web", "exitCode": "abc"}}})"),
        (DockerEvent { "start", "abc", "web", std::nullopt }));
    for (const QByteArray &line : { QByteArray(R"({"Type": "network", "Action": "connect", "id": "abc"})"),
             QByteArray(R"({"Type": "container", "id": "abc"})"),
             QByteArray(R"({"Type": "container", "Action": "die"})"),
             QByteArray(R"({"Type": "container", "Action": "die", "id": 5})"), QByteArray("die") })
        EXPECT_EQ(DockerEvent::parse(line), std::nullopt) << line.toStdString();
}

TEST(DockerRecordsTest, DiskUsageCountsWhatACleanUpFrees)
{
    const auto parsed = DockerDiskUsage::parse(R"({
        "Images": [{"RepoTags": ["<none>:<none>"], "Size": 100, "Containers": 0},
                   {"RepoTags": ["<none>:<none>"], "Size": 200, "Containers": -1},
                   {"Size": 400},
                   {"RepoTags": ["<none>:<none>"], "Size": 800, "Containers": 2},
                   {"RepoTags": ["<none>:<none>", "app:1"], "Size": 1600}],
        "Containers": [{"State": "exited", "SizeRw": 10}, {"State": "created", "SizeRw": 20}, {"SizeRw": 40},
                       {"State": "restarting", "SizeRw": 80}, {"State": "running", "SizeRw": 160}],
        "BuildCache": [{"InUse": false, "Size": 1}, {"Size": 2}, {"InUse": true, "Size": 4}, {"Size": -1}]})");
    ASSERT_TRUE(std::holds_alternative<DockerDiskUsage>(parsed));
    EXPECT_EQ(std::get<DockerDiskUsage>(parsed), (DockerDiskUsage { 700, 70, 3 }));
    EXPECT_EQ(std::get<DockerDiskUsage>(parsed).total(), 773);
}

TEST(DockerRecordsTest, LogDemuxSplitsFramesIntoLines)
{
    DockerLogDemux demux;
    const QByteArray two = frame(1, "a\nb\n") + frame(2, "c");
    EXPECT_TRUE(demux.feed(two.left(3)).isEmpty());
    EXPECT_EQ(demux.feed(two.mid(3)), (QList<DockerLogLine> { { false, "a" }, { false, "b" }, { true, "c" } }));
    EXPECT_TRUE(demux.buffer.isEmpty());

    QByteArray odd = frame(7, "x") + frame(0, "") + frame(0, "\n\ny");
    odd[1] = 'z';
    EXPECT_EQ(demux.feed(odd), (QList<DockerLogLine> { { false, "x" }, { false, "y" } }));
    EXPECT_EQ(demux.feed(frame(1, "a\r\nb\n") + frame(1, "\n\n") + frame(2, "w\xffrd")),
        (QList<DockerLogLine> { { false, "a\r\nb" }, { true, QString::fromUtf8("w\uFFFDrd") } }));

    // A length of 16 MiB or more stops decoding for good.
    DockerLogDemux stopped;
    QByteArray huge = frame(1, "x");
    huge[4] = 1;
    EXPECT_TRUE(stopped.feed(huge).isEmpty());
    EXPECT_TRUE(stopped.feed(frame(1, "later\n")).isEmpty());
}

TEST(DockerRecordsTest, ExitAlertsAreThrottledPerContainer)
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1700000000, QTimeZone::utc());
    ExitAlertThrottle throttle;
    throttle.window = 600;
    const auto alert = ThrottleDecision::alert;
    const ThrottleDecision quiet = ThrottleDecision::suppress();
    const QList<std::pair<int, ThrottleDecision>> steps {
        { 0, alert(1) },
        { 10, quiet },
        { 20, quiet },
        { 610, alert(3) },
        { 620, quiet },
        { 1210, alert(2) },
        { 1000, quiet },
    };
    for (const auto &[second, decision] : steps)
        EXPECT_EQ(throttle.shouldAlert("a", start.addSecs(second)), decision) << second;
    EXPECT_EQ(throttle.shouldAlert("b", start.addSecs(1211)), alert(1));
}
