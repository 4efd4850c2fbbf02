#include "WembrelCore/process/ChildSpawn.h"

#include <QFile>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace quendle;

namespace {

// Running and not a zombie.
bool running(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close > 0 && text.size() > close + 2 && text.at(close + 2) != 'Z';
}

// Waits for what another process brings about; no time is asserted.
bool eventually(const std::function<bool()> &condition)
{
    for (int i = 0; i < 600; ++i) {
        if (condition())
            return true;
        QThread::msleep(50);
    }
    return condition();
}

} // namespace

// Run only as the helper of the test below, in a process of its own: starts a
// shell that starts a grandchild in its group, prints both pids and waits.
TEST(ChildLauncherHelper, StartsAShellAndWaits)
{
    if (qEnvironmentVariableIsEmpty("QUENDLE_LAUNCHER_HELPER"))
        GTEST_SKIP() << "helper of ChildLauncher.ChildAndItsGroupEndWhenTheParentIsKilled";
    ChildSpawn::Plan plan;
    plan.executable = "/bin/sh";
    plan.arguments = {"-c", "sleep 300 & echo \"pids $$ $!\"; wait"};
    plan.environment = ChildSpawn::environment(std::nullopt, std::nullopt);
    plan.stdoutFd = STDOUT_FILENO;
    pid_t pid = -1;
    ASSERT_EQ(ChildSpawn::spawn(plan, &pid), 0);
    // The launch has returned: the guard knows the group from here on.
    [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, "launched\n", 9);
    for (;;)
        ::pause();
}

TEST(ChildLauncher, ChildAndItsGroupEndWhenTheParentIsKilled)
{
    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUENDLE_LAUNCHER_HELPER", "1");
    helper.setProcessEnvironment(environment);
    helper.start(QFile::symLinkTarget("/proc/self/exe"), {"--gtest_filter=ChildLauncherHelper.*"});
    ASSERT_TRUE(helper.waitForStarted());
    QList<QByteArray> pids;
    QByteArray output;
    // The shell may print its pids before the launch has handed its group to
    // the guard; a kill before that would test nothing the launcher promises.
    while ((pids.size() != 3 || !output.contains("launched\n")) && helper.waitForReadyRead(30000)) {
        output += helper.readAllStandardOutput();
        const qsizetype at = output.indexOf("pids ");
        const qsizetype end = output.indexOf('\n', at);
        if (at >= 0 && end > at)
            pids = output.mid(at, end - at).split(' ');
    }
    ASSERT_EQ(pids.size(), 3) << output.toStdString();
    ASSERT_TRUE(output.contains("launched\n")) << output.toStdString();
    const pid_t shell = pid_t(pids.at(1).toInt());
    const pid_t grandchild = pid_t(pids.at(2).toInt());
    ASSERT_TRUE(running(shell));
    ASSERT_TRUE(running(grandchild));

    ::kill(pid_t(helper.processId()), SIGKILL);
    helper.waitForFinished();
    EXPECT_TRUE(eventually([&] { return !running(shell); })) << "the child outlived its parent";
    EXPECT_TRUE(eventually([&] { return !running(grandchild); })) << "the child's group outlived its parent";
    // Never leave them behind, whatever the outcome.
    ::kill(-shell, SIGKILL);
}
