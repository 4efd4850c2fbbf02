#pragma once

#include "WembrelCore/events/AlertCardPlan.h"
#include "WembrelCore/events/AppEvent.h"
#include "WembrelCore/events/EventDecision.h"
#include "WembrelCore/events/EventRequest.h"
#include "WembrelCore/events/EventRouting.h"
#include "WembrelCore/events/EventSettings.h"
#include "WembrelCore/pet/PetRoute.h"

#include <QDateTime>
#include <QSet>

#include <optional>

namespace quendle {

// Where the pet and the ears take an event.
struct PetRouting {
    bool ear = true;
    bool pet = false;
    bool quiet = false;
    static PetRouting notchOnly() { return {}; }
    friend bool operator==(const PetRouting &, const PetRouting &) = default;
};

// Everything besides the policy's decision that decides an event's fate,
// read by the caller from the settings and the live state.
struct EventPlanInputs {
    EventSettings settings;
    // The event centre's decision for the event.
    EventDecision decision;
    bool movieActive = false;
    bool muteAll = false;
    // The module catalogue's history switch of the kind (true for unknown kinds).
    bool keepsHistory = true;
    // The kind's per-kind switches.
    bool inEars = true;
    bool notify = false;
    bool sound = false;
    bool phone = false;
    // The user chose the kind's duration, so a confirmation keeps it.
    bool durationStored = false;
    // The pet: switched on, on screen, with an act for the kind, and the kind's route.
    bool petEnabled = false;
    bool petPresent = false;
    bool petActs = false;
    PetRoute petRoute = PetRoute::pet;
    // Step away is on: shown and recorded events go to its timeline.
    bool away = false;
    // How the event the centre tracks is on screen, for a merge.
    std::optional<EventStyle> visibleStyle;
};

// What the central delivery does for one event; the app carries it out in
// this order: record, away, present or update, sound, notification, phone.
struct EventPlan {
    struct Record {
        QString title;
        QString text;
        friend bool operator==(const Record &, const Record &) = default;
    };
    struct Ear {
        QString id;
        EarContent right;
        double seconds = 0;
        // Set for confirmations of the user's own action.
        std::optional<QDateTime> userAction;
        friend bool operator==(const Ear &, const Ear &) = default;
    };
    struct Card {
        AlertCardPlan plan;
        double duration = 0;
        friend bool operator==(const Card &, const Card &) = default;
    };
    // A merged repeat: the card's count, or the ear posted again with the count.
    struct Update {
        int count = 0;
        bool card = false;
        std::optional<Ear> ear;
        double duration = 0;
        friend bool operator==(const Update &, const Update &) = default;
    };
    struct Pet {
        bool quiet = false;
        double duration = 0;
        // The notch shows it too; the pet only gestures.
        bool gestureOnly = false;
        friend bool operator==(const Pet &, const Pet &) = default;
    };
    struct Message {
        QString title;
        QString body;
        bool sound = false;
        friend bool operator==(const Message &, const Message &) = default;
    };

    AppEvent event;
    EventDecision decision;
    QSet<EventEffect> effects;
    std::optional<Record> record;
    std::optional<Message> away;
    std::optional<Ear> ear;
    std::optional<Card> card;
    std::optional<Update> update;
    std::optional<Pet> pet;
    // Presented by the pet alone: the centre still learns of it, as an ear.
    bool petOnly = false;
    // NotchSounds.playEvent for the kind, not by the pet.
    bool sound = false;
    std::optional<Message> notification;
    std::optional<Message> phone;

    friend bool operator==(const EventPlan &, const EventPlan &) = default;
};

namespace EventPlanner {

// The title and body an ear side stands for, when the module gave none.
std::optional<QString> defaultText(const EarContent &content);
// The event the policy sees for a request at `now`.
AppEvent appEvent(const EventRequest &request, const QDateTime &now);
// Movie mode keeps only time-sensitive kinds, as ears.
EventDecision underMovie(const EventDecision &decision, bool timeSensitive);
// The pet's share of an event.
PetRouting petRouting(const EventDecision &decision, const EventPlanInputs &inputs);
// The card of a request as the card plan words it.
AlertCardPlan cardPlan(const EventRequest &request);
// The title that stands for content that must not leave the machine.
inline const QString privateTitle = QStringLiteral("New private alert");

// Decides everything about one event; reads no clock and no setting.
EventPlan plan(const EventRequest &request, const EventPlanInputs &inputs, const QDateTime &now);

} // namespace EventPlanner

} // namespace quendle
