#include "FakePlatform.h"
#include "Wembrel/app/AppDelegate.h"
#include "Wembrel/app/AppEnvironment.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/app/Termination.h"
#include "WembrelCore/process/ProcessRegistry.h"
#include "WembrelCore/settings/GeneralKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QCoreApplication>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quendle;

namespace {

// A child in a process group of its own that sleeps until it is killed.
pid_t sleepingChild()
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        for (;;)
            ::pause();
    }
    ::setpgid(pid, pid);
    return pid;
}

} // namespace

TEST(TerminationTest, StampsStopsModulesAndEndsChildrenInOrder)
{
    MemoryUserDefaults defaults;
    AppEnvironment env(defaults, FakePlatform::make());
    const QString id = ModuleCatalog::all().constFirst().id;
    env.settings().setModuleEnabled(id, true);
    env.registry().reconcile();
    ASSERT_TRUE(env.registry().running().contains(id));

    const pid_t child = sleepingChild();
    ASSERT_GT(child, 0);
    ProcessRegistry::shared().add(child);

    QStringList order;
    LaunchServices services;
    services.restoreAwayForQuit = [&] {
        order << "away";
        EXPECT_TRUE(env.settings().value(Keys::appQuit).has_value()) << "stamp first";
    };
    services.stopIntegrations = [&] {
        order << "integrations";
        EXPECT_FALSE(env.registry().running().isEmpty()) << "modules still running";
    };
    services.exitLoop = [&] {
        order << "exit";
        EXPECT_TRUE(env.registry().running().isEmpty());
        EXPECT_TRUE(env.registry().context()->quitting());
    };
    AppDelegate delegate(env, services);
    delegate.terminate();
    delegate.terminate(); // once only

    EXPECT_EQ(order, (QStringList{"away", "integrations", "exit"}));
    const auto stamp = env.settings().value(Keys::appQuit);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->pid, qint32(::getpid()));

    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    ProcessRegistry::shared().remove(child);
}

// A quit signal sent before the relay exists waits, held, and then takes the
// same orderly path; SIGINT and SIGHUP as well as SIGTERM.
TEST(SignalRelayTest, QuitSignalsHeldFromStartArriveThroughTheRelay)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SignalRelay::holdQuitSignals();
        ::raise(signal);
        SignalRelay relay;
        ASSERT_TRUE(relay.isActive());
        int requested = 0;
        QObject::connect(&relay, &SignalRelay::terminateRequested, [&] { ++requested; });
        for (int i = 0; i < 1000 && requested == 0; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(requested, 1) << "signal " << signal;
    }
}
