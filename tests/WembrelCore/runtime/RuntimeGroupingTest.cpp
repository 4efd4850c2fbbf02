#include "WembrelCore/runtime/RuntimeGrouping.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

RuntimeProjectRef projectAt(const QString &path, const QString &name = "p")
{
    return { path, name, std::nullopt, std::nullopt, {}, path };
}

DevServer serverAt(qint32 pid, int port, const std::optional<QString> &cwd)
{
    DevServer s;
    s.listener.pid = pid;
    s.listener.port = port;
    s.cwd = cwd;
    return s;
}

DockerContainer containerOf(const QString &id, const QString &name, const QString &state,
    const std::optional<QString> &project = std::nullopt, const std::optional<QString> &workingDir = std::nullopt)
{
    DockerContainer c;
    c.id = id;
    c.name = name;
    c.state = state;
    c.project = project;
    c.workingDir = workingDir;
    return c;
}

QStringList idsOf(const RuntimeGroup &group)
{
    QStringList ids;
    for (const RuntimeItem &item : group.items)
        ids.append(runtimeItemID(item));
    return ids;
}

} // namespace

TEST(RuntimeGroupingTest, FoldersMatchTheInnermostProjectOnWholeNames)
{
    const auto pathOf = [](const std::optional<RuntimeProjectRef> &p) { return p ? p->path : QString("none"); };
    const std::optional<QString> api = QString("/work/app/api");
    EXPECT_EQ(
        pathOf(RuntimeGrouping::project(api, { projectAt("/work/app"), projectAt("/work/app/api") })), "/work/app/api");
    EXPECT_EQ(pathOf(RuntimeGrouping::project(api, { projectAt("/work/app") })), "/work/app");
    EXPECT_EQ(pathOf(RuntimeGrouping::project(api, { projectAt("/work/ap") })), "none");
    EXPECT_EQ(pathOf(RuntimeGrouping::project(QString("work/app"), { projectAt("/work/app") })), "none");
    EXPECT_EQ(pathOf(RuntimeGrouping::project(std::nullopt, { projectAt("/work/app") })), "none");

    const QList<RuntimeProjectRef> named { projectAt("/a", "other"), projectAt("/b", "my-app") };
    EXPECT_EQ(pathOf(RuntimeGrouping::project(containerOf("c", "c", "running", "My_App"), named)), "/b");
    EXPECT_EQ(pathOf(RuntimeGrouping::project(containerOf("c", "c", "running", "--"), named)), "none");
    EXPECT_EQ(pathOf(RuntimeGrouping::project(containerOf("c", "c", "running", "My_App", "/a/x"), named)), "/a");

    const auto resolved = RuntimeGrouping::canonical({ projectAt("/link"), projectAt("/plain") },
        [](const QString &p) { return p == "/link" ? std::optional<QString>("/real") : std::nullopt; });
    EXPECT_EQ(resolved[0].path, "/real");
    EXPECT_EQ(resolved[0].codePath, "/link");
    EXPECT_EQ(resolved[1].path, "/plain");
}

TEST(RuntimeGroupingTest, GroupsFollowTheProjectOrderWithOtherLast)
{
    const QList<RuntimeProjectRef> projects { projectAt("/b", "shop"), projectAt("/a", "blog"),
        projectAt("/c", "idle") };
    const QList<DevServer> servers { serverAt(1, 5000, "/a"), serverAt(2, 3000, "/a/web"), serverAt(3, 3000, "/a"),
        serverAt(4, 8000, "/elsewhere") };
    const QList<DockerContainer> containers { containerOf("aaa", "a-db", "exited", "shop"),
        containerOf("bbb", "z-web", "running", "shop"), containerOf("ccc", "loose", "running") };

    const auto all = RuntimeGrouping::groups(servers, containers, projects, RuntimeFilter::all);
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(RuntimeGroups::id(all[0]), "/b");
    EXPECT_EQ(idsOf(all[0]), (QStringList { "ctr.bbb", "ctr.aaa" }));
    EXPECT_EQ(RuntimeGroups::running(all[0]), 1);
    EXPECT_EQ(idsOf(all[1]), (QStringList { "srv.2.3000", "srv.3.3000", "srv.1.5000" }));
    EXPECT_EQ(RuntimeGroups::id(all[2]), "runtime.other");
    EXPECT_EQ(RuntimeGroups::title(all[2]), "Other");
    EXPECT_EQ(idsOf(all[2]), (QStringList { "srv.4.8000", "ctr.ccc" }));

    EXPECT_EQ(RuntimeGrouping::groups(servers, containers, projects, RuntimeFilter::problems), all);
    const auto onlyServers = RuntimeGrouping::groups(servers, containers, projects, RuntimeFilter::servers);
    ASSERT_EQ(onlyServers.size(), 2);
    EXPECT_EQ(RuntimeGroups::id(onlyServers[0]), "/a");

    const auto noProjects = RuntimeGrouping::groups(servers, containers, {}, RuntimeFilter::all);
    ASSERT_EQ(noProjects.size(), 1);
    EXPECT_EQ(idsOf(noProjects[0]).first(), "srv.2.3000");
    EXPECT_EQ(RuntimeGrouping::counts(servers.mid(0, 2), containers), (RuntimeGrouping::Counts { 5, 2, 3 }));

    EXPECT_EQ(RuntimeFilters::fromRawValue("containers"), RuntimeFilter::containers);
    EXPECT_EQ(RuntimeFilters::fromRawValue("All"), std::nullopt);
}
