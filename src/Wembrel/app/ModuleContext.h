#pragma once

#include "Wembrel/app/NotchAccess.h"
#include "Wembrel/app/ServiceDirectory.h"

#include <QPointer>

#include <functional>

namespace quendle {

class EventServices;
class HookInbox;
class PlatformServices;
class SettingsStore;
struct Activity;
struct EventButtons;
struct EventRequest;

// The one object through which a running module reaches the rest of the app:
// the settings store, the system's facilities, the notch (held weakly), the
// services other features offer and the quitting flag. Main thread only.
class ModuleContext {
public:
    ModuleContext(SettingsStore &settings, PlatformServices &platform, NotchAccess *notch);

    SettingsStore &settings() const { return m_settings; }
    // Every platform facility (output muter, HTTP, secrets, ...); modules reach no other.
    PlatformServices &platform() const { return m_platform; }
    NotchAccess *notch() const { return m_notch.data(); }
    void setNotch(NotchAccess *notch) { m_notch = notch; }
    // The services features offer each other; a lookup may find nothing.
    ServiceDirectory &services() { return m_services; }
    bool quitting() const { return m_quitting; }
    void setQuitting() { m_quitting = true; }

    // Offers an activity to the ears. Live ears of modules whose ears the user
    // can switch off are posted only while that switch is on; while it is off
    // the activity's id is removed instead.
    void post(const Activity &activity);
    // Takes back what was shown for an id: its ear, the card on show with that
    // id, and the pet's message with that id (while a pet is offered).
    void withdraw(const QString &id);

    // Tells the user that something happened (see EventDelivery); true when the
    // notch, or the pet in its place, took the event.
    bool deliverEvent(const EventRequest &request);
    bool deliverEvent(const EventRequest &request, const EventButtons &buttons);
    void setEventServices(EventServices *services) { m_events = services; }

    // The owner of the inbox folder, where features register for their files;
    // none where the app gives no inbox (some tests).
    HookInbox *inbox() const { return m_inbox; }
    void setInbox(HookInbox *inbox) { m_inbox = inbox; }

private:
    SettingsStore &m_settings;
    PlatformServices &m_platform;
    QPointer<NotchAccess> m_notch;
    ServiceDirectory m_services;
    bool m_quitting = false;
    EventServices *m_events = nullptr;
    HookInbox *m_inbox = nullptr;
};

} // namespace quendle
