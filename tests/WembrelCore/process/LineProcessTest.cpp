#include "WembrelCore/process/LineProcess.h"

#include "ProcessTestSupport.h"
#include "WembrelCore/process/ProcessRegistry.h"

#include <gtest/gtest.h>

using namespace quendle;
using quendle::testing::Inbox;
using quendle::testing::waitUntil;

namespace {

struct Child
{
    Inbox<QString> lines;
    Inbox<QString> errLines;
    Inbox<int> exits;
    std::shared_ptr<LineProcess> process;

    void start(const QString &script, const std::optional<QString> &input = std::nullopt,
               const std::optional<QHash<QString, QString>> &environment = std::nullopt, qsizetype maxLine = 4096,
               bool withErr = false)
    {
        LineProcess::LineCallback onErr;
        if (withErr)
            onErr = [this](const QString &line) { errLines.put(line); };
        process = LineProcess::start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, environment, maxLine,
                                     std::nullopt, input, onErr, [this](const QString &line) { lines.put(line); },
                                     [this](std::int32_t code) { exits.put(code); });
    }
    int exitCode()
    {
        EXPECT_TRUE(exits.waitForCount(1, 5));
        return exits.size() ? exits.items().front() : -999;
    }
};

QStringList toList(const std::vector<QString> &items)
{
    return QStringList(items.begin(), items.end());
}

} // namespace

TEST(LineProcess, DeliversLinesOfBothStreamsAndTheExit)
{
    Child run;
    run.start(QStringLiteral("printf 'one\\ntwo\\r\\nthree'; printf 'warn\\n' >&2; exit 4"), std::nullopt,
              std::nullopt, 4096, true);
    EXPECT_EQ(run.exitCode(), 4);
    // Readers have finished before the exit is reported.
    EXPECT_EQ(toList(run.lines.items()), (QStringList{"one", "two\r", "three"}));
    EXPECT_EQ(toList(run.errLines.items()), QStringList{"warn"});
    EXPECT_FALSE(ProcessRegistry::shared().contains(run.process->pid()));
}

TEST(LineProcess, LineLimitIsAtLeast1024)
{
    Child run;
    run.start(QStringLiteral("head -c 1000 /dev/zero | tr '\\0' a; echo; head -c 1100 /dev/zero | tr '\\0' b; "
                             "echo; echo end"),
              std::nullopt, std::nullopt, 0);
    EXPECT_EQ(run.exitCode(), 0);
    EXPECT_EQ(toList(run.lines.items()), (QStringList{QString(1000, QLatin1Char('a')), "end"}));
}

TEST(LineProcess, InputIsWrittenAndThenClosed)
{
    Child run;
    run.start(QStringLiteral("cat"), QStringLiteral("a\nb\n"));
    EXPECT_EQ(run.exitCode(), 0);
    EXPECT_EQ(toList(run.lines.items()), (QStringList{"a", "b"}));
}

TEST(LineProcess, WritesReachTheChildUntilStdinCloses)
{
    Child run;
    run.start(QStringLiteral("while read l; do echo \"got $l\"; done; echo closed"));
    run.process->write(QStringLiteral("x\n"));
    ASSERT_TRUE(run.lines.waitForCount(1));
    run.process->closeStdin();
    run.process->closeStdin(); // a second close does nothing
    EXPECT_EQ(run.exitCode(), 0);
    run.process->write(QStringLiteral("after\n")); // ignored, no crash
    EXPECT_EQ(toList(run.lines.items()), (QStringList{"got x", "closed"}));
}

TEST(LineProcess, WriteToAChildThatStoppedReadingFailsQuietly)
{
    Child run;
    run.start(QStringLiteral("exec 0<&-; echo ready; exec sleep 30"));
    ASSERT_TRUE(run.lines.waitForCount(1));
    // Without SIGPIPE kept off, this would end the test process.
    run.process->write(QString(200'000, QLatin1Char('z')));
    run.process->stop();
    EXPECT_EQ(run.exitCode(), 143);
}

TEST(LineProcess, WriteBlockedOnAFullPipeEndsWhenStdinCloses)
{
    Child run;
    run.start(QStringLiteral("echo ready; exec sleep 30")); // never reads
    ASSERT_TRUE(run.lines.waitForCount(1));
    std::thread writer([&] { run.process->write(QString(1'000'000, QLatin1Char('z'))); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    run.process->closeStdin();
    writer.join();
    run.process->stop();
    EXPECT_EQ(run.exitCode(), 143);
}

TEST(LineProcess, DefaultEnvironmentIsMinimalWithAUtf8Locale)
{
    Child run;
    run.start(QStringLiteral("/usr/bin/env | sort"));
    EXPECT_EQ(run.exitCode(), 0);
    QStringList lines = toList(run.lines.items());
    lines.removeIf([](const QString &line) { return line.startsWith(QLatin1String("PWD=")) || line.startsWith(QLatin1String("SHLVL=")) || line.startsWith(QLatin1String("_=")); });
    EXPECT_EQ(lines, (QStringList{"LANG=C.UTF-8", "PATH=/usr/bin:/bin"}));

    Child given;
    given.start(QStringLiteral("echo \"$PATH|$A\""), std::nullopt, QHash<QString, QString>{{"A", "1"}});
    EXPECT_EQ(given.exitCode(), 0);
    EXPECT_EQ(toList(given.lines.items()), QStringList{"/usr/bin:/bin|1"});
}

TEST(LineProcess, StopAndTerminateAllReportTheSignal)
{
    Child stopped;
    stopped.start(QStringLiteral("echo up; exec sleep 30"));
    ASSERT_TRUE(stopped.lines.waitForCount(1));
    EXPECT_TRUE(ProcessRegistry::shared().contains(stopped.process->pid()));
    stopped.process->stop();
    EXPECT_EQ(stopped.exitCode(), 143);

    Child killed;
    killed.start(QStringLiteral("echo up; exec sleep 30"));
    ASSERT_TRUE(killed.lines.waitForCount(1));
    ProcessRegistry::shared().terminateAll();
    EXPECT_EQ(killed.exitCode(), 137);
    EXPECT_FALSE(ProcessRegistry::shared().contains(killed.process->pid()));
}

TEST(LineProcess, InterruptEscalatesToKillForAChildIgnoringSignals)
{
    Child run;
    run.start(QStringLiteral("trap '' INT TERM; echo up; while :; do sleep 0.05; done"));
    ASSERT_TRUE(run.lines.waitForCount(1));
    run.process->interrupt(0);
    EXPECT_EQ(run.exitCode(), 137);
}

TEST(LineProcess, InterruptEndsAChildThatObeysSigint)
{
    Child run;
    run.start(QStringLiteral("echo up; exec sleep 30"));
    ASSERT_TRUE(run.lines.waitForCount(1));
    run.process->interrupt(5);
    EXPECT_EQ(run.exitCode(), 130);
}

TEST(LineProcess, BadExecutablesThrowInvalidExecutable)
{
    for (const QString &path : {QStringLiteral("sh"), QStringLiteral("/no/such/tool")}) {
        try {
            LineProcess::start(path, {}, std::nullopt, 1024, std::nullopt, std::nullopt, nullptr, nullptr, nullptr);
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const ManagedProcessError &error) {
            EXPECT_EQ(error, ManagedProcessError::invalidExecutable());
        }
    }
}
