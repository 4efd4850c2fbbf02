#include "Wembrel/platform/PlatformServices.h"

#include "Wembrel/app/DesktopOpener.h"
#include "Wembrel/app/Notifier.h"
#include "Wembrel/ears/MenuBarReader.h"
#include "Wembrel/events/ResumeSignal.h"
#include "Wembrel/events/SoundOutput.h"
#include "Wembrel/updates/AppUpdater.h"
#include "Wembrel/window/NotchScreens.h"
#include "Wembrel/window/NotchWindowSystem.h"
#include "WembrelCore/app/LoginItemService.h"
#include "WembrelCore/clipboard/KeySynth.h"
#include "WembrelCore/ears/WindowStack.h"
#include "WembrelCore/keepawake/ClosedLidHelperClient.h"
#include "WembrelCore/keepawake/OutputMuter.h"
#include "WembrelCore/keepawake/PowerAssertions.h"
#include "WembrelCore/keepawake/PowerFacts.h"
#include "WembrelCore/keepawake/StepAwaySystem.h"
#include "WembrelCore/keepawake/SleepEvents.h"
#include "WembrelCore/net/HttpTransport.h"
#include "WembrelCore/permissions/BusServiceDirectory.h"
#include "WembrelCore/phone/ReminderStore.h"
#include "WembrelCore/process/CommandRunner.h"
#include "WembrelCore/secrets/SecretStore.h"
#include "WembrelCore/vitals/SystemSampler.h"

namespace quendle {

PlatformServices::PlatformServices() = default;

PlatformServices::~PlatformServices() = default;

} // namespace quendle
