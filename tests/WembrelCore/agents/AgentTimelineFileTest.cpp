#include "WembrelCore/agents/AgentTimelineFile.h"
#include "WembrelCore/settings/CorruptFile.h"

#include "TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace quendle;

namespace {

mode_t timelineFileMode(const QString &path)
{
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return st.st_mode & 0777;
}

} // namespace

TEST(AgentTimelineFile, SavesPrivatelyAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(AgentTimelineFile::fileName);
    const auto empty = AgentTimelineFile::load(dir.path());
    EXPECT_FALSE(empty.corrupt);
    EXPECT_EQ(empty.timeline, AgentTimeline{});

    const QDateTime now = QDateTime::fromSecsSinceEpoch(1772000000, Qt::UTC);
    AgentTimeline timeline;
    timeline.record("a", "Codex", "p", std::nullopt, AgentTimeline::State::working, now, AgentTimeline::Source::hook, false);
    timeline.sessions.append({"old", "Codex", "", {}, {}, {}, {}, {{AgentTimeline::State::working, now.addDays(-8)}}});
    // A stale temporary file left readable by others must not lend its mode.
    const QString temp = dir.filePath(".agent-sessions.json.tmp");
    writeFile(temp, "x");
    ::chmod(QFile::encodeName(temp).constData(), 0644);

    ASSERT_TRUE(AgentTimelineFile::save(dir.path(), timeline, now));
    EXPECT_EQ(timelineFileMode(path), mode_t(0600));
    EXPECT_FALSE(QFile::exists(temp));
    const auto loaded = AgentTimelineFile::load(dir.path());
    EXPECT_FALSE(loaded.corrupt);
    ASSERT_EQ(loaded.timeline.sessions.size(), 1); // the copy was pruned before writing
    EXPECT_EQ(loaded.timeline.sessions.first().id, "a");
    EXPECT_TRUE(AgentTimelineFile::remove(dir.path()));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(AgentTimelineFile, DamagedFileIsMovedAsideNotOverwritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(AgentTimelineFile::fileName);
    writeFile(path, "{\"sessions\":[{\"id\":1}]}");
    const auto loaded = AgentTimelineFile::load(dir.path());
    EXPECT_TRUE(loaded.corrupt);
    EXPECT_TRUE(loaded.writable);
    EXPECT_EQ(loaded.timeline, AgentTimeline{});
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(CorruptFile::hasQuarantined(path));

    // Blank files are simply empty.
    writeFile(path, " \n");
    EXPECT_FALSE(AgentTimelineFile::load(dir.path()).corrupt);
}
