#include "Wembrel/events/HookInbox.h"

#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace quendle {
namespace {

struct HookInboxTest : ::testing::Test {
    QTemporaryDir data;
    QString folder = data.path() + u"/inbox"_s;
    HookInbox inbox { { folder, [](std::function<void()> work) { work(); }, [] { return 0.0; }, {} } };
    QStringList seen;

    HookInbox::Handler recording(const QString &prefix, std::function<bool()> wanted)
    {
        return { prefix, std::move(wanted),
            [this, prefix](const QByteArray &bytes) { seen << prefix + QString::fromUtf8(bytes); } };
    }
};

TEST_F(HookInboxTest, EachFileGoesToTheFeatureOfItsPrefixInListingOrder)
{
    QObject ai;
    QObject projects;
    bool wanted = false;
    inbox.add(&ai, recording(u"claude-"_s, [&wanted] { return wanted; }));
    inbox.add(&ai, recording(u"codex-"_s, {}));
    inbox.add(&projects, recording(u"cmd-"_s, {}));
    inbox.sync();
    EXPECT_FALSE(inbox.watching()) << "nobody waits for files yet";

    writeFile(folder + u"/claude-1-1.json"_s, "left from before");
    wanted = true;
    inbox.sync();
    EXPECT_TRUE(inbox.watching());
    EXPECT_FALSE(QFile::exists(folder + u"/claude-1-1.json"_s)) << "files from before the watch are dropped unread";

    for (const char *name : { "claude-2-1.json", "codex-3-1.json", "cmd-4-1.json", "other-5-1.json" })
        writeFile(folder + u"/"_s + QLatin1StringView(name), name);
    QStringList expected;
    for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Unsorted)) {
        if (!name.startsWith(u"other"_s))
            expected << name.left(name.indexOf(u'-') + 1) + name;
    }
    inbox.changed();
    EXPECT_TRUE(seen.isEmpty()) << "handed over on a later turn of the event loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList { u"other-5-1.json"_s });

    // A feature that goes away takes its handlers along; its files are left for later.
    seen.clear();
    writeFile(folder + u"/cmd-6-1.json"_s, "x");
    writeFile(folder + u"/claude-7-1.json"_s, "y");
    {
        QObject gone;
        inbox.add(&gone, recording(u"late-"_s, [] { return true; }));
    }
    inbox.removeAll(&projects);
    inbox.changed();
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, QStringList { u"claude-y"_s });
    EXPECT_TRUE(QFile::exists(folder + u"/cmd-6-1.json"_s));

    wanted = false;
    inbox.sync();
    EXPECT_FALSE(inbox.watching());
}

// A pass in flight when the inbox goes hands nothing to anyone.
TEST_F(HookInboxTest, PassOfADestroyedInboxDeliversNothing)
{
    QObject owner;
    std::function<void()> pending;
    auto gone = std::make_unique<HookInbox>(
        HookInbox::Options { folder, [&pending](std::function<void()> work) { pending = std::move(work); }, {}, {} });
    gone->add(&owner, recording(u"claude-"_s, {}));
    writeFile(folder + u"/claude-1-1.json"_s, "x");
    gone->changed();
    gone.reset();
    ASSERT_TRUE(pending);
    pending();
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen.isEmpty());
}

} // namespace
} // namespace quendle
