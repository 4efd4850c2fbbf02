#pragma once

#include "Wembrel/events/EventCenter.h"
#include "Wembrel/events/EventOutlets.h"
#include "WembrelCore/events/EventPlanner.h"
#include "WembrelCore/events/EventRequest.h"
#include "WembrelCore/toolbox/ResultChip.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quendle {

class AlertCardModel;
class ModuleContext;
class SettingsStore;

class DesktopOpener;

// One button of an event's card (or of the pet's message).
struct CardAction {
    QString title;
    QString symbol;
    std::function<void()> run;

    // The button of a finished command's card: bring back the application it
    // ran in. This system has no lookup of applications by bundle identifier,
    // so it is always the terminal's button.
    static CardAction forApp(const std::optional<QString> &bundleID, DesktopOpener &opener);
    // The symbol of an application's button: the editor's hammer, a terminal, or code.
    static QString symbolFor(const QString &bundleID);
};

// What a module may set to fine-tune its event's card.
struct CardExtras {
    std::optional<QString> context;
    std::optional<QString> swatchHex;
    bool mono = false;
    std::optional<ResultChip> chip;
    std::optional<QString> cardID;
    // The glass of the day the pet shows with a reminder (number, of).
    std::optional<std::pair<int, int>> glass;
};

// The parts of a module event that run code: its buttons and the pet's menu.
struct EventButtons {
    // The card's buttons, primary first; none gives the card plan's primary.
    QList<CardAction> actions;
    CardExtras extras;
    // Buttons the pet may offer that the card does not show.
    QList<CardAction> hiddenActions;
    QList<CardAction> petMenu;
};

// The app's own neighbours event delivery hands its plan to: the event
// centre, the alert history, movie mode, sounds and notifications. The parts
// of a plan that leave the notch (the pet, Step away, the phone) go to the
// outlets features offer through the module context (see EventOutlets.h).
// The defaults stand in for a build without them: no history, no sound.
class EventServices {
public:
    virtual ~EventServices() = default;

    EventCenter &center() { return m_center; }

    virtual EventDecision decide(const AppEvent &event, std::optional<double> callerDuration, SettingsStore &settings)
    {
        return m_center.decide(event, callerDuration, settings);
    }
    virtual void didShow(const AppEvent &event, EventStyle style, double duration)
    {
        m_center.didPresent(event, style, duration);
    }
    virtual int didCoalesce(const AppEvent &event, double duration) { return m_center.didCoalesce(event, duration); }
    virtual std::optional<EventStyle> visibleStyle() { return m_center.visibleStyle(); }

    virtual bool movieActive() { return false; }
    virtual void appendHistory(const QString & /*kind*/, const QString & /*moduleID*/, const QString & /*title*/,
        const QString & /*text*/, const QDateTime & /*date*/)
    {
    }
    virtual void playSound(const QString & /*kind*/, bool /*byPet*/) { }
    virtual void notify(const QString &, const QString &, bool) { }

private:
    EventCenter m_center;
};

namespace EventDelivery {

// What the planner needs to know besides the decision, read from the
// settings and the neighbours now.
EventPlanInputs inputs(const EventRequest &request, ModuleContext &context, EventServices &services);

// The one entry through which a module tells the user something happened:
// decide, plan, then carry the plan out. True when the notch (or the pet in
// its place) took the event. Main thread.
bool deliver(const EventRequest &request, const EventButtons &buttons, ModuleContext &context,
             EventServices &services, const QDateTime &now);

// Shows a card made elsewhere (a crash report, a sample, Step away's own
// cards) the way every card is shown; false when a card of higher priority
// stays or there is no notch.
bool presentCard(const AlertCardModel &card, std::function<void()> primary, QList<std::function<void()>> secondary,
    ModuleContext &context, bool held = false);

// Carries out a plan made for the request.
bool act(const EventPlan &plan, const EventRequest &request, const EventButtons &buttons, ModuleContext &context,
         EventServices &services, const QDateTime &now);

} // namespace EventDelivery

} // namespace quendle
