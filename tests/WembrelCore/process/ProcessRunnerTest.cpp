#include "WembrelCore/process/ProcessRunner.h"

#include "ProcessTestSupport.h"
#include "WembrelCore/maintenance/ScanCancel.h"
#include "WembrelCore/process/ExecutableLocator.h"
#include "WembrelCore/process/ProcessRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <future>
#include <unistd.h>

using namespace quendle;
using quendle::testing::processGone;
using quendle::testing::waitUntil;

namespace {

ProcessResult sh(const QString &script, double timeout = 5.0,
                 const std::optional<QHash<QString, QString>> &environment = std::nullopt,
                 const std::optional<QString> &directory = std::nullopt,
                 const std::shared_ptr<ScanCancel> &cancel = nullptr)
{
    return ProcessRunner::runSync(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, timeout, environment,
                                  directory, cancel);
}

} // namespace

TEST(ProcessRunner, ReportsExitCodesAndSignalsAsStatus)
{
    struct Case
    {
        const char *script;
        int status;
        bool ok;
    };
    const Case cases[] = {
        {"exit 0", 0, true},
        {"exit 3", 3, false},
        {"kill -KILL $$", 137, false},
        {"kill -TERM $$", 143, false},
    };
    for (const Case &c : cases) {
        const ProcessResult result = sh(QString::fromLatin1(c.script));
        EXPECT_EQ(result.status, c.status) << c.script;
        EXPECT_EQ(result.ok(), c.ok) << c.script;
        EXPECT_FALSE(result.timedOut) << c.script;
        EXPECT_FALSE(result.truncated) << c.script;
    }
}

TEST(ProcessRunner, CollectsBothStreamsAndRepairsInvalidUtf8)
{
    const ProcessResult result = sh(QStringLiteral("printf 'out\\n'; printf 'err' >&2; printf '\\377abc'"));
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.stdout, QStringLiteral("out\n") + QChar(QChar::ReplacementCharacter) + QStringLiteral("abc"));
    EXPECT_EQ(result.stderr, QStringLiteral("err"));
}

TEST(ProcessRunner, StartFailuresComeBackAsStatusMinusOne)
{
    QTemporaryDir dir;
    const QString plainFile = dir.filePath(QStringLiteral("plain"));
    QFile file(plainFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("sh"), QStringLiteral("executable must be an absolute path")},
        {QStringLiteral("/no/such/tool"), QStringLiteral("not executable: /no/such/tool")},
        {plainFile, QStringLiteral("not executable: ") + plainFile},
        {dir.path(), QStringLiteral("not executable: ") + dir.path()},
    };
    for (const auto &[executable, reason] : cases) {
        const ProcessResult result = ProcessRunner::runSync(executable, {}, 5);
        EXPECT_EQ(result, (ProcessResult{-1, QString(), reason, false, false})) << executable.toStdString();
        EXPECT_FALSE(result.ok());
    }
}

TEST(ProcessRunner, NonPositiveTimeoutTimesOutAtOnce)
{
    for (double timeout : {0.0, -1.0}) {
        const ProcessResult result = ProcessRunner::runSync(QStringLiteral("/bin/true"), {}, timeout);
        EXPECT_EQ(result.status, -2);
        EXPECT_TRUE(result.timedOut);
        EXPECT_FALSE(result.ok());
    }
}

TEST(ProcessRunner, TimeOutKeepsOutputSoFar)
{
    const ProcessResult result = sh(QStringLiteral("echo started; exec sleep 5"), 1.0);
    EXPECT_EQ(result.status, -2);
    EXPECT_TRUE(result.timedOut);
    EXPECT_EQ(result.stdout, QStringLiteral("started\n"));
}

TEST(ProcessRunner, ChildIgnoringTerminateIsKilledWithItsGroup)
{
    // The ignored SIGTERM is inherited by the grandchild, which must die too. The limit
    // leaves a loaded machine time to start the grandchild and print its pid.
    const ProcessResult result = sh(QStringLiteral("trap '' TERM; sleep 30 & echo $!; wait"), 1.0);
    EXPECT_EQ(result.status, -2);
    EXPECT_TRUE(result.timedOut);
    const pid_t grandchild = result.stdout.trimmed().toInt();
    ASSERT_GT(grandchild, 0);
    EXPECT_TRUE(waitUntil([&] { return processGone(grandchild); }));
}

TEST(ProcessRunner, CancelFlagEndsTheRunLikeATimeOut)
{
    auto cancel = std::make_shared<ScanCancel>();
    auto raised = std::async(std::launch::async, [cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancel->cancel();
    });
    const ProcessResult result = sh(QStringLiteral("exec sleep 5"), 10, std::nullopt, std::nullopt, cancel);
    EXPECT_EQ(result.status, -2);
    EXPECT_TRUE(result.timedOut);
}

TEST(ProcessRunner, OutputOverTheCapIsCutAndTheChildKilled)
{
    const ProcessResult result = sh(QStringLiteral("head -c 9000000 /dev/zero"));
    EXPECT_TRUE(result.truncated);
    EXPECT_EQ(result.stdout.size(), ProcessRunner::outputCap);
    // Killed, or ended by the closed pipe first.
    EXPECT_TRUE(result.status == 137 || result.status == 141) << result.status;
    EXPECT_FALSE(result.timedOut);
    EXPECT_FALSE(result.ok());
}

TEST(ProcessRunner, ErrorOutputUpToItsCapIsKeptWhole)
{
    const ProcessResult atCap = sh(QStringLiteral("head -c 1048576 /dev/zero | tr '\\0' e >&2"));
    EXPECT_TRUE(atCap.ok());
    EXPECT_FALSE(atCap.truncated);
    EXPECT_EQ(atCap.stderr.size(), 1'048'576);

    const ProcessResult over = sh(QStringLiteral("head -c 2000000 /dev/zero | tr '\\0' e >&2"));
    EXPECT_TRUE(over.truncated);
    EXPECT_EQ(over.stderr.size(), 1'048'576);
}

TEST(ProcessRunner, BackgroundJobHoldingThePipesIsKilledAfterTheChildExits)
{
    const ProcessResult result = sh(QStringLiteral("sleep 30 & echo $!; exit 0"), 5);
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(result.timedOut);
    const pid_t job = result.stdout.trimmed().toInt();
    ASSERT_GT(job, 0);
    EXPECT_TRUE(waitUntil([&] { return processGone(job); }));
}

TEST(ProcessRunner, ChildThatClosesItsOutputIsKilled)
{
    const ProcessResult result = sh(QStringLiteral("exec >&- 2>&-; exec sleep 30"), 5);
    EXPECT_EQ(result.status, 137);
    EXPECT_FALSE(result.timedOut);
}

TEST(ProcessRunner, PathIsAlwaysTheToolSearchPaths)
{
    const QString expected = QString::fromUtf8(ExecutableLocator::searchPathVariable());
    const QHash<QString, QString> given{{QStringLiteral("PATH"), QStringLiteral("/nowhere")},
                                        {QStringLiteral("QUENDLE_PROBE"), QStringLiteral("given")}};
    const ProcessResult withGiven = sh(QStringLiteral("echo \"$PATH|$QUENDLE_PROBE|$HOME\""), 5, given);
    EXPECT_EQ(withGiven.stdout, expected + QStringLiteral("|given|\n"));

    qputenv("QUENDLE_PROBE", "inherited");
    const ProcessResult inherited = sh(QStringLiteral("echo \"$PATH|$QUENDLE_PROBE\""));
    qunsetenv("QUENDLE_PROBE");
    EXPECT_EQ(inherited.stdout, expected + QStringLiteral("|inherited\n"));
}

TEST(ProcessRunner, RunsInTheGivenFolderWithEmptyInput)
{
    QTemporaryDir dir;
    const ProcessResult result = sh(QStringLiteral("pwd; cat; echo end"), 5, std::nullopt, dir.path());
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.stdout, dir.path() + QStringLiteral("\nend\n"));
}

TEST(ProcessRunner, ChildIsRegisteredWhileItRunsAndTerminateAllEndsIt)
{
    auto running = std::async(std::launch::async, [] { return sh(QStringLiteral("exec sleep 30"), 10); });
    ASSERT_TRUE(waitUntil([] { return !ProcessRegistry::shared().pids().isEmpty(); }));
    const QSet<pid_t> pids = ProcessRegistry::shared().pids();
    ProcessRegistry::shared().terminateAll();
    const ProcessResult result = running.get();
    EXPECT_EQ(result.status, 137);
    EXPECT_FALSE(result.timedOut);
    for (pid_t pid : pids)
        EXPECT_FALSE(ProcessRegistry::shared().contains(pid));
}

TEST(ProcessRunner, AsyncRunDeliversOnTheMainThread)
{
    QEventLoop loop;
    std::optional<ProcessResult> got;
    QThread *deliveredOn = nullptr;
    QObject context;
    ProcessRunner::run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo hi")}, 5, std::nullopt,
                       std::nullopt, nullptr, &context, [&](const ProcessResult &result) {
                           got = result;
                           deliveredOn = QThread::currentThread();
                           loop.quit();
                       });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->stdout, QStringLiteral("hi\n"));
    EXPECT_EQ(deliveredOn, QCoreApplication::instance()->thread());
}

TEST(ProcessRunner, AsyncRunDropsTheResultWhenItsContextIsGone)
{
    bool called = false;
    auto context = std::make_unique<QObject>();
    ProcessRunner::run(QStringLiteral("/bin/true"), {}, 5, std::nullopt, std::nullopt, nullptr, context.get(),
                       [&](const ProcessResult &) { called = true; });
    context.reset();
    // A later run on the same pool, delivered after the first one.
    QEventLoop loop;
    ProcessRunner::run(QStringLiteral("/bin/true"), {}, 5, std::nullopt, std::nullopt, nullptr, nullptr,
                       [&](const ProcessResult &) { QTimer::singleShot(50, &loop, &QEventLoop::quit); });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(called);
}

TEST(ProcessRunner, ChildGetsOnlyItsThreeStreamsAndNoDescriptorIsLeftOpen)
{
    const auto openDescriptors = [] { return QDir(QStringLiteral("/proc/self/fd")).count(); };
    const int leaky = ::open("/dev/null", O_RDONLY); // not close-on-exec
    ASSERT_GE(leaky, 0);
    const ProcessResult probe = sh(
        QStringLiteral("for n in 0 1 2 %1; do [ -e /proc/$$/fd/$n ] && printf '%s ' $n; done").arg(leaky));
    ::close(leaky);
    EXPECT_EQ(probe.stdout, QStringLiteral("0 1 2 "));

    const auto before = openDescriptors();
    sh(QStringLiteral("echo ok"));
    sh(QStringLiteral("exec sleep 5"), 0.05);
    sh(QStringLiteral("head -c 9000000 /dev/zero"));
    ProcessRunner::runSync(QStringLiteral("/no/such/tool"), {}, 1);
    EXPECT_LE(openDescriptors(), before);
}
