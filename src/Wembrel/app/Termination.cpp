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
    if (processes)
        processes->terminateAll();
}

namespace {

int g_pipe[2] = {-1, -1};

void onSignal(int)
{
    const int saved = errno;
    const char byte = 't';
    [[maybe_unused]] const auto written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

SignalRelay::SignalRelay(QObject *parent) : QObject(parent)
{
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGTERM, &action, nullptr) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalRelay::drain);
}

SignalRelay::~SignalRelay()
{
    if (m_notifier)
        ::signal(SIGTERM, SIG_DFL);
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
