#include "WembrelClosedLidHelper/HelperDaemon.h"

#include "WembrelClosedLidHelper/HelperServer.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

int daemonSignalPipe[2] = {-1, -1};

void daemonSignalHandler(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(daemonSignalPipe[1], &byte, 1);
}

} // namespace

int HelperDaemon::socketFromSystemd()
{
    const QByteArray pid = qgetenv("LISTEN_PID");
    const QByteArray fds = qgetenv("LISTEN_FDS");
    if (pid.isEmpty() || fds.isEmpty() || pid.toLongLong() != qint64(::getpid()) || fds.toInt() < 1)
        return -1;
    ::unsetenv("LISTEN_PID");
    ::unsetenv("LISTEN_FDS");
    ::unsetenv("LISTEN_FDNAMES");
    constexpr int firstFd = 3; // SD_LISTEN_FDS_START
    ::fcntl(firstFd, F_SETFD, FD_CLOEXEC);
    return firstFd;
}

int HelperDaemon::run(QCoreApplication &app, LidHoldPlatform &platform, Options options)
{
    options.controller.exitIdle = [&app] { app.exit(0); };
    HoldController controller(platform, options.controller);
    if (options.ready)
        options.ready(controller);

    // SIGTERM ends any hold and puts sleep back before the process exits.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, daemonSignalPipe) != 0)
        return EXIT_FAILURE;
    struct sigaction action{};
    action.sa_handler = daemonSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
    QSocketNotifier terminate(daemonSignalPipe[0], QSocketNotifier::Read);
    QObject::connect(&terminate, &QSocketNotifier::activated, &app, [&] {
        char byte = 0;
        [[maybe_unused]] const ssize_t n = ::read(daemonSignalPipe[0], &byte, 1);
        controller.shutdown();
        app.exit(0);
    });

    controller.start();

    HelperServer server(controller, options.policy, options.log);
    const bool listening = options.listenFd >= 0 ? server.listenOn(options.listenFd) : server.listenAt(options.socketPath);
    if (!listening) {
        options.log(u"couldn't listen on the socket"_s);
        controller.shutdown();
        return EXIT_FAILURE;
    }
    if (options.policy.allowedDigests.isEmpty())
        options.log(u"unsigned helper: refusing connections"_s);
    return app.exec();
}

} // namespace quendle
