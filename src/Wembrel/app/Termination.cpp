#include "Wembrel/app/Termination.h"

#include "Wembrel/app/ModuleRegistry.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/process/ProcessRegistry.h"
#include "WembrelCore/settings/GeneralKeys.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QLoggingCategory>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace quendle {

void Termination::run() const
{
    if (settings)
        settings->setValue(Keys::appQuit, std::optional<ProcessStamp>(ProcessStamp::current(NotchClock::now())));
    if (restoreAway)
        restoreAway();
    if (stopIntegrations)
        stopIntegrations();
    if (registry)
        registry->stopAll();
    if (saveData)
        saveData();
    if (processes)
        processes->terminateAll();
}

namespace {

int g_pipe[2] = {-1, -1};
constexpr int quitSignals[] = {SIGTERM, SIGINT, SIGHUP};

sigset_t quitSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : quitSignals)
        sigaddset(&set, signal);
    return set;
}

void onSignal(int)
{
    const int saved = errno;
    const char byte = 't';
    [[maybe_unused]] const auto written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

void SignalRelay::holdQuitSignals()
{
    const sigset_t set = quitSignalSet();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

SignalRelay::SignalRelay(QObject *parent) : QObject(parent)
{
    if (install()) {
        m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &SignalRelay::drain);
    }
    // A signal held back since start-up arrives now: through the pipe, or
    // with its default effect when the relay could not be set up.
    const sigset_t set = quitSignalSet();
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

bool SignalRelay::install()
{
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : quitSignals) {
        if (::sigaction(signal, &action, nullptr) != 0) {
            for (const int installed : quitSignals)
                ::signal(installed, SIG_DFL);
            ::close(g_pipe[0]);
            ::close(g_pipe[1]);
            g_pipe[0] = g_pipe[1] = -1;
            return false;
        }
    }
    return true;
}

SignalRelay::~SignalRelay()
{
    if (m_notifier) {
        for (const int signal : quitSignals)
            ::signal(signal, SIG_DFL);
        delete m_notifier;
        ::close(g_pipe[0]);
        ::close(g_pipe[1]);
        g_pipe[0] = g_pipe[1] = -1;
    }
}

void SignalRelay::drain()
{
    char buffer[64];
    bool any = false;
    while (::read(g_pipe[0], buffer, sizeof buffer) > 0)
        any = true;
    if (any)
        emit terminateRequested();
}

} // namespace quendle
