#include "WembrelCore/settings/FileUserDefaults.h"
#include "WembrelCore/settings/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>

#include "TestFiles.h"
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quendle;

namespace {
const QString kCrashApp = QStringLiteral("com.quendle.app");


// The payload written with counter n: large, so that a kill often lands mid-write.
QByteArray payload(qint64 n)
{
    return QByteArray(200 * 1024, char('a' + n % 26)) + QByteArray::number(n);
}

QStringList leftovers(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(kCrashApp + ".json");
    return names;
}
} // namespace

TEST(PrivateFile, StaleTemporariesGoAtStartAndLooseFoldersAreTightened)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Quendle");
    ASSERT_TRUE(QDir().mkpath(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    const QString file = folder + "/" + kCrashApp + ".json";
    const auto touch = [](const QString &path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    touch(file + ".tmp-Ab12Cd");    // ours, from a killed write
    touch(file + ".q7RtZ2");        // an earlier version's
    touch(file + ".backup");        // the user's
    touch(folder + "/other.json.tmp-Ab12Cd");
    touch(dir.filePath("outside"));
    ASSERT_TRUE(QFile::link(dir.filePath("outside"), file + ".tmp-Link01"));
    // A write in progress elsewhere holds its temporary: it stays.
    touch(file + ".tmp-Live01");
    const int live = ::open(QFile::encodeName(file + ".tmp-Live01").constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    FileUserDefaults defaults(folder, kCrashApp);
    ::close(live);
    EXPECT_EQ(fileMode(folder), 0700u);
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    left.sort();
    EXPECT_EQ(left, (QStringList{kCrashApp + ".json.backup", kCrashApp + ".json.tmp-Link01", kCrashApp + ".json.tmp-Live01",
                                 "other.json.tmp-Ab12Cd"}));
    EXPECT_TRUE(QFile::exists(dir.filePath("outside")));
}

// Run only as the writer of the test below, in a process of its own: counts
// up from the stored value, saving after every step, until it is killed.
TEST(AtomicWriteCrashHelper, WritesUntilKilled)
{
    const QString folder = qEnvironmentVariable("QUENDLE_CRASH_WRITER");
    if (folder.isEmpty())
        GTEST_SKIP() << "writer of AtomicWriteCrash.KilledWriterLeavesOldOrNewFileAndNoTemporary";
    FileUserDefaults defaults(folder, kCrashApp);
    qint64 n = defaults.value("n").toLongLong();
    for (bool first = true;; first = false) {
        ++n;
        defaults.setData("payload", payload(n));
        defaults.setValue("n", n);
        if (!defaults.flush())
            ::_exit(3);
        // After one whole write, so every run moves the value on; the kill
        // then lands somewhere in the writes that follow.
        if (first) {
            std::fputs("ready\n", stdout);
            std::fflush(stdout);
        }
    }
}

TEST(AtomicWriteCrash, KilledWriterLeavesOldOrNewFileAndNoTemporary)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Quendle");
    const int kills = qEnvironmentVariableIntValue("QUENDLE_CRASH_KILLS") > 0
        ? qEnvironmentVariableIntValue("QUENDLE_CRASH_KILLS") : 30;
    qint64 last = 0;
    int tempsSeen = 0;
    for (int i = 0; i < kills; ++i) {
        QProcess writer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUENDLE_CRASH_WRITER", folder);
        writer.setProcessEnvironment(environment);
        writer.start(QFile::symLinkTarget("/proc/self/exe"), {"--gtest_filter=AtomicWriteCrashHelper.*"});
        ASSERT_TRUE(writer.waitForStarted());
        while (!writer.readAllStandardOutput().contains("ready"))
            ASSERT_TRUE(writer.waitForReadyRead(30000)) << "the writer did not start";
        ::usleep(useconds_t(QRandomGenerator::global()->bounded(30000)));
        ::kill(pid_t(writer.processId()), SIGKILL);
        writer.waitForFinished();
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << "the writer stopped by itself";
        tempsSeen += int(!leftovers(folder).isEmpty());

        // The next start: the file is whole with the old or a newer value,
        // and no temporary is left.
        FileUserDefaults next(folder, kCrashApp);
        const qint64 n = next.value("n").toLongLong();
        EXPECT_GE(n, last) << "kill " << i;
        if (n > 0) {
            EXPECT_EQ(next.data("payload"), payload(n)) << "kill " << i;
        }
        EXPECT_EQ(leftovers(folder), QStringList()) << "kill " << i;
        last = n;
    }
    EXPECT_GT(last, 0) << "no write ever completed";
    RecordProperty("killsThatLeftATemporary", tempsSeen);
}
