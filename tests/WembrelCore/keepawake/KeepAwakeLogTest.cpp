#include "WembrelCore/keepawake/KeepAwakeLog.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quendle {
namespace {

const QDateTime logNow(QDate(2026, 5, 10), QTime(12, 0), Qt::UTC);

KeepAwakeLogEntry logEntry(qint64 secondsAgo, const char *event, const char *reason = "")
{
    return {logNow.addSecs(-secondsAgo), QString::fromLatin1(event), QString::fromLatin1(reason), std::nullopt};
}

TEST(KeepAwakeLog, AppendPrunesByAgeThenByCount)
{
    KeepAwakeLog log;
    log.append(logEntry(604800, "woke"), logNow);
    EXPECT_EQ(log.entries.size(), 1);
    log.append({logNow.addMSecs(-604800001), QStringLiteral("slept"), {}, std::nullopt}, logNow);
    EXPECT_EQ(log.entries.size(), 1);
    log.append(logEntry(0, "woke"), logNow.addSecs(1));
    EXPECT_EQ(log.entries.size(), 1) << "the oldest entry aged out";

    KeepAwakeLog full;
    for (int i = 0; i < KeepAwakeLog::maxEntries; ++i)
        full.entries.append(logEntry(100 - (i % 50), "woke"));
    const KeepAwakeLogEntry second = full.entries[1];
    full.append(logEntry(500, "slept"), logNow);
    EXPECT_EQ(full.entries.size(), KeepAwakeLog::maxEntries);
    EXPECT_EQ(full.entries.first(), second);
    EXPECT_EQ(full.entries.last().event, QStringLiteral("slept"));
}

TEST(KeepAwakeLog, StayToResume)
{
    struct Case {
        const char *name;
        QList<KeepAwakeLogEntry> after;
        bool resumes;
    };
    const Case cases[] = {
        {"nothing after", {}, true},
        {"automatic hold after", {logEntry(50, "autoHold", "claude")}, true},
        {"stopped by hand after", {logEntry(50, "stopped", "stay awake · done")}, false},
        {"a manual stop", {logEntry(50, "stopped", "manual")}, true},
        {"a guardrail", {logEntry(50, "guardrail", "battery")}, false},
    };
    for (const Case &c : cases) {
        KeepAwakeLog log;
        log.entries = QList<KeepAwakeLogEntry>{logEntry(100, "started", "stay awake")} + c.after;
        const auto hold = log.stayToResume(1, logNow);
        EXPECT_EQ(hold.has_value(), c.resumes) << c.name;
        if (hold) {
            EXPECT_EQ(*hold, (StayHold{logNow.addSecs(-100), logNow.addSecs(3500)})) << c.name;
        }
    }
    KeepAwakeLog exact;
    exact.entries = {logEntry(3600, "started", "stay awake")};
    EXPECT_FALSE(exact.stayToResume(1, logNow));
    EXPECT_FALSE(KeepAwakeLog().stayToResume(8, logNow));
}

TEST(KeepAwakeLog, WeeklySummary)
{
    KeepAwakeLog log;
    log.entries = {
        logEntry(10 * 86400, "started", "old manual"),        // open until the first manual below
        logEntry(9 * 86400, "autoHold", "gone"),              // ended before the cutoff
        logEntry(8 * 86400, "autoRelease", "x"),
        logEntry(7200, "started", "manual"),                  // replaces the old run
        logEntry(3600, "started", "second"),                  // closes "manual" after an hour
        logEntry(3000, "closedLidOn", "closed lid"),
        logEntry(1800, "guardrail", "battery"),               // ends "second" and "closed lid"
        logEntry(1700, "stopped", "nobody"),                  // no open run: nothing
        logEntry(600, "autoHold", "claude"),                  // open until now
    };
    const auto summary = log.weeklySummary(logNow);
    EXPECT_EQ(summary.value(QStringLiteral("old manual")), 604800 - 7200);
    EXPECT_EQ(summary.value(QStringLiteral("manual")), 3600);
    EXPECT_EQ(summary.value(QStringLiteral("second")), 1800);
    EXPECT_EQ(summary.value(QStringLiteral("closed lid")), 1200);
    EXPECT_EQ(summary.value(QStringLiteral("claude")), 600);
    EXPECT_FALSE(summary.contains(QStringLiteral("gone")));
    EXPECT_FALSE(summary.contains(QStringLiteral("nobody")));
}

TEST(KeepAwakeLog, DecodesWholeOrNotAtAll)
{
    KeepAwakeLog log;
    log.entries = {logEntry(10, "lidClosed"), {logNow, QStringLiteral("guardrail"), QStringLiteral("thermal"), 42}};
    const QByteArray bytes = log.encode();
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_EQ(KeepAwakeLog::decode(bytes), log);
    EXPECT_FALSE(bytes.left(bytes.indexOf('}')).contains("battery"));

    const QByteArray bad[] = {
        R"({})",
        R"({"entries":[{"date":1,"event":"woke","reason":""},{"date":2,"event":"napped","reason":""}]})",
        R"({"entries":[{"date":1,"event":"woke"}]})",
        R"({"entries":[{"date":"1","event":"woke","reason":""}]})",
        R"({"entries":[{"date":1,"event":"woke","reason":"","battery":"5"}]})",
        R"({"entries":[5]})",
    };
    for (const QByteArray &b : bad)
        EXPECT_FALSE(KeepAwakeLog::decode(b)) << b.constData();
    EXPECT_TRUE(KeepAwakeLog::decode(R"({"entries":[{"date":1,"event":"woke","reason":"","extra":true}]})"));
}

TEST(KeepAwakeLog, ADamagedFileIsSetAsideAndTheNewOneIsPrivate)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keepawake-log.json"));
    EXPECT_EQ(KeepAwakeLogFile::load(path).log, KeepAwakeLog());

    writeFile(path, R"({"entries":[{"date":1,"event":"woke","reason":""},{"date":2,"event":"napped","reason":""}]})");
    const auto loaded = KeepAwakeLogFile::load(path);
    EXPECT_TRUE(loaded.mayWrite);
    EXPECT_TRUE(loaded.log.entries.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("keepawake-log.json.corrupt*")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(readFile(dir.filePath(aside.first())).contains("napped"));

    KeepAwakeLog log;
    log.append(logEntry(0, "started", "stay awake"), logNow);
    ASSERT_TRUE(KeepAwakeLogFile::save(path, log));
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(KeepAwakeLogFile::load(path).log, log);

    // A copy a killed save left behind goes at the next load.
    writeFile(path + QStringLiteral(".tmp-Ab12Cd"), "half a log");
    EXPECT_EQ(KeepAwakeLogFile::load(path).log, log);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".tmp-Ab12Cd")));
}

} // namespace
} // namespace quendle
