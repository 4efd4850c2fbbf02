#include "Wembrel/platform/linux/LinuxPlatform.h"

#include "Wembrel/platform/linux/CurlHttpTransport.h"
#include "Wembrel/platform/linux/DBusServiceDirectory.h"
#include "Wembrel/platform/linux/DesktopNotifier.h"
#include "Wembrel/keepawake/HelperInstallPrep.h"
#include "Wembrel/platform/linux/LinuxPowerSources.h"
#include "Wembrel/platform/linux/LogindStepAwaySystem.h"
#include "Wembrel/platform/linux/LogindPowerAssertions.h"
#include "Wembrel/platform/linux/LogindSleepEvents.h"
#include "Wembrel/platform/linux/SocketClosedLidHelperClient.h"
#include "Wembrel/platform/linux/PactlOutputMuter.h"
#include "Wembrel/platform/linux/PulseSoundOutput.h"
#include "Wembrel/platform/linux/LogindResumeSignal.h"
#include "Wembrel/platform/linux/QtKeychainSecretStore.h"
#include "Wembrel/platform/linux/SpawnCommandRunner.h"
#include "Wembrel/platform/linux/SystemOpener.h"
#include "Wembrel/platform/linux/X11NotchWindowSystem.h"
#include "Wembrel/platform/linux/X11WindowStack.h"
#include "Wembrel/platform/linux/XTestKeySynth.h"
#include "Wembrel/platform/linux/XdgAutostartLoginItem.h"
#include "Wembrel/ears/MenuBarReader.h"
#include "Wembrel/updates/AppUpdater.h"
#include "Wembrel/window/NotchScreens.h"
#include "WembrelCore/phone/ReminderStore.h"
#include "WembrelCore/vitals/SystemSampler.h"

#include <QGuiApplication>

namespace quendle {

namespace {

// X11 when Qt runs on xcb and the server has the Shape extension; plain Qt
// elsewhere (offscreen rendering, other platforms).
std::unique_ptr<NotchWindowSystem> linuxWindowSystem()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto x11 = X11NotchWindowSystem::create())
            return x11;
    }
    return std::make_unique<QtNotchWindowSystem>();
}

} // namespace

LinuxPlatform::LinuxPlatform()
{
    m_commands = std::make_unique<SpawnCommandRunner>();
    m_outputMuter = std::make_unique<PactlOutputMuter>(*m_commands);
    m_power = std::make_unique<LinuxPowerSources>();
    m_powerAssertions = std::make_unique<LogindPowerAssertions>();
    m_sleepEvents = std::make_unique<LogindSleepEvents>();
    m_closedLidHelper = std::make_unique<SocketClosedLidHelperClient>(SocketClosedLidHelperClient::installedPaths(),
                                                                     HelperInstallPrep::expected().binarySHA256.toLatin1());
    m_secrets = std::make_unique<QtKeychainSecretStore>();
    m_http = std::make_unique<CurlHttpTransport>();
    m_keys = std::make_unique<XTestKeySynth>();
    m_loginItem = std::make_unique<XdgAutostartLoginItem>();
    m_busServices = std::make_unique<DBusServiceDirectory>();
    m_notifier = std::make_unique<DesktopNotifier>();
    m_sound = std::make_unique<PulseSoundOutput>();
    m_resume = std::make_unique<LogindResumeSignal>();
    m_opener = std::make_unique<SystemOpener>();
    m_systemProbe = std::make_unique<ProcSystemProbe>();
    // No reminders store and no update framework on Linux: those features report themselves unavailable.
    m_screens = std::make_unique<QtNotchScreens>();
    m_windowSystem = linuxWindowSystem();
    // Movie mode reads the X11 stack; without an X server it reports itself unavailable.
    m_windowStack = std::make_unique<X11WindowStack>();
    // No desktop here has a global menu bar beside the notch.
    m_menuBarReader = std::make_unique<UnavailableMenuBarReader>();
    m_stepAway = std::make_unique<LogindStepAwaySystem>();
}

std::unique_ptr<PlatformServices> LinuxPlatform::build()
{
    return std::unique_ptr<PlatformServices>(new LinuxPlatform);
}

} // namespace quendle
