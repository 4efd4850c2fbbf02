#include "WembrelCore/runtime/RuntimeRecords.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace quendle;

namespace {

RelaunchRegistry::Entry entryOf(qint32 pid, int port)
{
    return { pid, quint64(pid) * 10, QString("/bin/server%1").arg(pid), port, QString("/logs/%1.log").arg(port),
        "web" };
}

} // namespace

TEST(RelaunchRegistryTest, AddKeepsOneEntryPerPortAndPidNewestFirst)
{
    RelaunchRegistry registry;
    registry.add(entryOf(1, 3000));
    registry.add(entryOf(2, 4000));
    registry.add(entryOf(3, 3000)); // same port as 1
    registry.add({ 2, 7, "/x", 5000, "/l", "t" }); // same pid as the 4000 entry
    EXPECT_EQ(registry.entries.size(), 2);
    EXPECT_EQ(registry.entries[0].port, 5000);
    EXPECT_EQ(registry.entries[1].pid, 3);

    for (int i = 10; i < 40; ++i)
        registry.add(entryOf(i, i));
    EXPECT_EQ(registry.entries.size(), RelaunchRegistry::maxEntries);
    EXPECT_EQ(registry.entries.first().pid, 39);
    EXPECT_EQ(registry.entries.last().pid, 20);
}

TEST(RelaunchRegistryTest, ValidationAndLookup)
{
    RelaunchRegistry registry { { entryOf(1, 3000), entryOf(2, 4000), entryOf(3, 5000) } };
    const auto validated = registry.validated([](qint32 pid) -> std::optional<ProcessIdentity> {
        if (pid == 1)
            return ProcessIdentity { 1, 10, "/bin/server1" };
        if (pid == 2)
            return ProcessIdentity { 2, 99, "/bin/server2" }; // pid reused
        return std::nullopt;
    });
    EXPECT_EQ(validated.entries, (QList<RelaunchRegistry::Entry> { entryOf(1, 3000) }));
    EXPECT_EQ(registry.entries.size(), 3);

    EXPECT_EQ(registry.entry(2, 0)->port, 4000);
    EXPECT_EQ(registry.entry(99, -1), std::nullopt);
    EXPECT_EQ(registry.entry(99, 3)->port, 5000);
    // Pid of the third entry, process group of the first: the first in list order wins.
    EXPECT_EQ(registry.entry(3, 1)->port, 3000);
}

TEST(RelaunchRegistryTest, StoredFormIsPrivateAndStrict)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(RelaunchRegistry::fileName);
    RelaunchRegistry registry { { entryOf(1, 3000) } };
    ASSERT_TRUE(registry.save(path));
    struct stat info { };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(RelaunchRegistry::load(path), registry);
    EXPECT_EQ(RelaunchRegistry {}.encoded(), R"({"entries":[]})");

    const QList<QByteArray> bad {
        R"({"entries":[{"pid":1,"startTime":-1,"path":"/a","port":1,"log":"/l","title":"t"}]})",
        R"({"entries":[{"pid":1,"startTime":1,"path":"/a","port":1,"log":"/l"}]})",
        R"({"entries":[{"pid":"1","startTime":1,"path":"/a","port":1,"log":"/l","title":"t"}]})",
        R"({"entries":{}})",
        "not json",
    };
    for (const QByteArray &bytes : bad)
        EXPECT_EQ(RelaunchRegistry::decoded(bytes), std::nullopt) << bytes.toStdString();
    EXPECT_EQ(RelaunchRegistry::load(dir.filePath("missing.json")), RelaunchRegistry {});
}
