#pragma once

#include "Wembrel/events/EventCenter.h"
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

// A message handed to the pet in place of, or beside, the notch.
struct PetMessageRequest {
    QString kind;
    QString id;
    AlertCardPlan plan;
    std::optional<QString> detail;
    std::optional<QString> earLabel;
    QStringList buttons;
    bool timeSensitive = false;
    bool quiet = false;
    double duration = 0;
    std::optional<std::pair<int, int>> glass; // glass number, of
    bool gestureOnly = false;
    QStringList menu;
    std::optional<QString> why;
};

// The neighbours event delivery hands its plan to: the event centre, history,
// Step away, the pet, sounds, notifications and the phone. The defaults stand
// in for the parts this build does not have yet: no history, never away, no
// pet, no sound, no phone.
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
                               const QString & /*text*/, const QDateTime & /*date*/) {}
    virtual bool away() { return false; }
    virtual std::optional<int> recordAway(const QString &, const QString &, const QString &, const QDateTime &) { return std::nullopt; }
    // Kind switched on for forwarding, a phone channel set up and the slot's rate limit passed.
    virtual bool mayForward(const QString &, const QString &, const QDateTime &) { return false; }
    virtual void forwardToPhone(const QString &, const QString &, std::optional<int>) {}
    virtual void sendToPhone(const QString &, const QString &) {}
    virtual bool petPresent() { return false; }
    virtual void petNoteRepeat(const QString &, int, double) {}
    virtual void petEnqueue(const PetMessageRequest &, const QList<std::function<void()>> &) {}
    virtual int hydrationGlassesToday(const QDateTime &) { return 0; }
    virtual void playSound(const QString & /*kind*/, bool /*byPet*/) {}
    virtual void notify(const QString &, const QString &, bool) {}

private:
    EventCenter m_center;
};

namespace EventDelivery {

// Glass of the day's total for the hydration schedule; never divides by a
// stored interval of 0 or less.
std::pair<int, int> hydrationGlass(int glassesToday, qint64 intervalMinutes, qint64 startHour, qint64 endHour);

// What the planner needs to know besides the decision, read from the
// settings and the neighbours now.
EventPlanInputs inputs(const EventRequest &request, SettingsStore &settings, EventServices &services);

// The one entry through which a module tells the user something happened:
// decide, plan, then carry the plan out. True when the notch (or the pet in
// its place) took the event. Main thread.
bool deliver(const EventRequest &request, const EventButtons &buttons, ModuleContext &context,
             EventServices &services, const QDateTime &now);

// Carries out a plan made for the request.
bool act(const EventPlan &plan, const EventRequest &request, const EventButtons &buttons, ModuleContext &context,
         EventServices &services, const QDateTime &now);

} // namespace EventDelivery

} // namespace quendle
