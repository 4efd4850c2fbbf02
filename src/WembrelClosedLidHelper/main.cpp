// com.quendle.closedlid-helper: the root service that keeps the machine awake
// with the lid closed on request of the app, started by systemd.
#include "ClosedLidKit/ClosedLidHelper.h"
#include "WembrelClosedLidHelper/ClientDigests.h"
#include "WembrelClosedLidHelper/HelperDaemon.h"
#include "WembrelClosedLidHelper/LogindBus.h"
#include "WembrelClosedLidHelper/SystemPlatform.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    using namespace quendle;
    QCoreApplication app(argc, argv);

    SystemPlatform platform;
    HelperDaemon::Options options;
    options.listenFd = HelperDaemon::socketFromSystemd();
    options.socketPath = ClosedLidHelper::socketPath;
    options.policy.consoleUid = [] { return LogindBus::consoleUid(); };
    options.policy.allowedDigests = ClientDigests::allowed();
    options.log = writeDaemonLog;
    options.ready = [&platform](HoldController &controller) {
        platform.setHoldProbe([&controller] { return controller.machine().activeHold().has_value(); });
    };
    return HelperDaemon::run(app, platform, std::move(options));
}
