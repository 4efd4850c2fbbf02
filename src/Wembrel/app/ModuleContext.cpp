#include "Wembrel/app/ModuleContext.h"

#include "Wembrel/app/EventDelivery.h"
#include "Wembrel/events/EventOutlets.h"
#include "WembrelCore/ears/Activity.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/SettingsStore.h"

namespace quendle {

ModuleContext::ModuleContext(SettingsStore &settings, PlatformServices &platform, NotchAccess *notch)
    : m_settings(settings), m_platform(platform), m_notch(notch)
{
}

void ModuleContext::post(const Activity &activity)
{
    NotchAccess *notch = m_notch.data();
    if (!notch)
        return;
    const bool transient = activity.expiresAt.has_value();
    const bool switchable = ModuleCatalog::liveEarModules().contains(activity.moduleID);
    if (transient || !switchable || m_settings.value(Keys::moduleShowsEars(activity.moduleID)))
        notch->postActivity(activity, NotchClock::now());
    else
        notch->removeActivity(activity.id);
    notch->refreshLineup();
}

bool ModuleContext::deliverEvent(const EventRequest &request) { return deliverEvent(request, EventButtons{}); }

bool ModuleContext::deliverEvent(const EventRequest &request, const EventButtons &buttons)
{
    static EventServices standIns;
    return EventDelivery::deliver(request, buttons, *this, m_events ? *m_events : standIns, NotchClock::now());
}

void ModuleContext::withdraw(const QString &id)
{
    if (NotchAccess *notch = m_notch.data()) {
        notch->removeActivity(id);
        notch->refreshLineup();
        if (notch->alertID() == id)
            notch->clearAlert();
    }
    if (auto *pet = m_services.find<PetOutlet>())
        pet->withdraw(id);
}

} // namespace quendle
