#include "Wembrel/app/EventDelivery.h"

#include "DesignSystem/controls/AlertCardModel.h"
#include "Wembrel/app/AlertActions.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/platform/PlatformServices.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/events/TerminalPicker.h"
#include "WembrelCore/pet/PetDelivery.h"
#include "WembrelCore/pet/PetKeys.h"
#include "WembrelCore/pet/PetRouteKeys.h"
#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QUuid>

#include <algorithm>
#include <limits>

namespace quendle {

Q_LOGGING_CATEGORY(lcEvents, "com.quendle.app.notch")

CardAction CardAction::forApp(const std::optional<QString> & /*bundleID*/, DesktopOpener &opener)
{
    DesktopOpener *target = &opener;
    return {QStringLiteral("Open Terminal"), QStringLiteral("terminal"), [target] { target->openTerminal(); }};
}

QString CardAction::symbolFor(const QString &bundleID)
{
    if (bundleID == u"com.apple.dt.Xcode")
        return QStringLiteral("hammer");
    if (TerminalPicker::preference().mid(0, 7).contains(bundleID))
        return QStringLiteral("terminal");
    return QStringLiteral("chevron.left.forwardslash.chevron.right");
}

namespace EventDelivery {

EventPlanInputs inputs(const EventRequest &r, ModuleContext &context, EventServices &services)
{
    SettingsStore &settings = context.settings();
    PetOutlet *pet = context.services().find<PetOutlet>();
    AwayOutlet *away = context.services().find<AwayOutlet>();
    EventPlanInputs in;
    in.settings = settings.eventSettings(r.kind, r.duration);
    in.movieActive = services.movieActive();
    in.muteAll = settings.value(Keys::muteAll);
    const auto alertKind = ModuleCatalog::alertKind(r.kind);
    in.keepsHistory = alertKind ? alertKind->keepsHistory : true;
    in.inEars = settings.value(Keys::alertInEars(r.kind));
    in.notify = settings.value(Keys::alertNotify(r.kind));
    in.sound = settings.value(Keys::alertSound(r.kind));
    in.phone = settings.value(Keys::alertPhone(r.kind));
    in.durationStored = settings.hasValue(Keys::eventDuration(r.kind));
    in.petEnabled = settings.value(Keys::petEnabled);
    in.petPresent = pet && pet->present();
    in.petActs = PetDelivery::act(r.kind).has_value();
    in.petRoute = settings.value(Keys::petRoute(r.kind));
    in.away = away && away->away();
    return in;
}

bool deliver(const EventRequest &request, const EventButtons &buttons, ModuleContext &context,
             EventServices &services, const QDateTime &now)
{
    SettingsStore &settings = context.settings();
    const AppEvent event = EventPlanner::appEvent(request, now);
    EventPlanInputs in = inputs(request, context, services);
    in.decision = services.decide(event, request.duration, settings);
    // Read after the decision, which forgets an ear confirmation that ran out.
    in.visibleStyle = services.visibleStyle();
    return act(EventPlanner::plan(request, in, now), request, buttons, context, services, now);
}

namespace {

struct EventDeliveryActor {
    const EventPlan &plan;
    const EventRequest &r;
    const EventButtons &buttons;
    ModuleContext &context;
    EventServices &services;
    const QDateTime &now;

    void postEar(const EventPlan::Ear &ear, const EarContent &right) const
    {
        Activity activity;
        activity.id = ear.id;
        activity.moduleID = r.moduleID;
        activity.kind = r.kind;
        activity.priority = r.priority;
        activity.left = r.left;
        activity.right = right;
        activity.tintHex = r.tint;
        activity.createdAt = now;
        activity.expiresAt = now.addMSecs(qint64(ear.seconds * 1000));
        activity.userAction = ear.userAction;
        context.post(activity);
    }

    // The module's buttons, else one that performs the card plan's primary.
    QList<CardAction> cardActions(const AlertCardPlan &card) const
    {
        if (!buttons.actions.isEmpty())
            return buttons.actions;
        QPointer<NotchAccess> notch(context.notch());
        // The platform lives as long as the app; the button may be clicked much later.
        DesktopOpener *opener = &context.platform().opener();
        const AlertCardPlan::Primary primary = card.primary;
        return {{card.primaryTitle(), card.primarySymbol(),
                 [notch, primary, opener] { AlertActions::performPrimary(primary, notch.data(), *opener); }}};
    }

    void sendPet(const EventPlan::Pet &pet, PetOutlet &outlet) const
    {
        SettingsStore &settings = context.settings();
        const AlertCardPlan card = EventPlanner::cardPlan(r);
        const QList<CardAction> actions = cardActions(card);
        PetMessageRequest message;
        message.kind = r.kind;
        message.id = r.kind + u'.' + plan.event.coalesceKey;
        message.plan = card;
        message.detail = r.detail;
        message.earLabel = EventPlanner::defaultText(r.left);
        for (const CardAction &action : actions)
            message.buttons.append(action.title);
        message.timeSensitive = settings.value(Keys::eventTimeSensitive(r.kind));
        message.quiet = pet.quiet;
        message.duration = pet.duration;
        message.glass = buttons.extras.glass;
        message.gestureOnly = pet.gestureOnly;
        QList<std::function<void()>> runs;
        const QList<CardAction> candidates = buttons.hiddenActions + actions;
        for (const QString &title : std::as_const(message.buttons)) {
            std::function<void()> run = [] {};
            for (const CardAction &action : candidates) {
                if (action.title == title) {
                    run = action.run;
                    break;
                }
            }
            runs.append(run);
        }
        for (const CardAction &action : buttons.petMenu) {
            message.menu.append(action.title);
            runs.append(action.run);
        }
        message.why = r.why;
        outlet.enqueue(message, runs);
    }

    bool showCard(const EventPlan::Card &planned) const
    {
        NotchAccess *notch = context.notch();
        if (!notch)
            return false;
        const QList<CardAction> actions = cardActions(planned.plan);
        QList<AlertCardModel::Action> secondary;
        QList<std::function<void()>> secondaryRuns;
        for (qsizetype i = 1; i < actions.size(); ++i) {
            secondary.append({actions.at(i).title, actions.at(i).symbol});
            secondaryRuns.append(actions.at(i).run);
        }
        const QString cardID =
            buttons.extras.cardID.value_or(r.kind + u'.' + QUuid::createUuid().toString(QUuid::WithoutBraces));
        AlertCardModel card(cardID, planned.plan,
                            AlertCardModel::Action{actions.constFirst().title, actions.constFirst().symbol}, secondary,
                            1, planned.duration, r.priority, r.detail);
        if (buttons.extras.context)
            card.content.context = buttons.extras.context;
        card.detailSwatchHex = buttons.extras.swatchHex;
        card.detailMono = buttons.extras.mono;
        card.detailChip = buttons.extras.chip;
        return notch->showAlert(card, actions.constFirst().run, secondaryRuns);
    }
};

} // namespace

bool presentCard(const AlertCardModel &card, std::function<void()> primary, QList<std::function<void()>> secondary,
    ModuleContext &context, bool held)
{
    NotchAccess *notch = context.notch();
    if (!notch)
        return false;
    if (held)
        return notch->showHeldAlert(card, std::move(primary), std::move(secondary), true);
    return notch->showAlert(card, std::move(primary), std::move(secondary));
}

bool act(const EventPlan &plan, const EventRequest &r, const EventButtons &buttons, ModuleContext &context,
         EventServices &services, const QDateTime &now)
{
    const EventDeliveryActor actor{plan, r, buttons, context, services, now};
    const AppEvent &event = plan.event;
    PetOutlet *pet = context.services().find<PetOutlet>();
    AwayOutlet *away = context.services().find<AwayOutlet>();
    PhoneOutlet *phone = context.services().find<PhoneOutlet>();

    if (plan.record)
        services.appendHistory(r.kind, r.moduleID, plan.record->title, plan.record->text, now);

    bool forwarded = false;
    if (plan.away && away) {
        const std::optional<int> entry = away->recordAway(r.kind, plan.away->title, plan.away->body, now);
        if (away->mayForward(r.kind, event.coalesceKey, now)) {
            away->forwardToPhone(plan.away->title, plan.away->body, entry);
            qCInfo(lcEvents, "events: away forward %s", qUtf8Printable(r.kind));
            forwarded = true;
        }
    }

    if (plan.pet && pet)
        actor.sendPet(*plan.pet, *pet);

    bool taken = false;
    if (plan.update) {
        const int count = services.didCoalesce(event, plan.update->duration);
        if (pet && pet->present() && context.settings().value(Keys::petEnabled))
            pet->noteRepeat(r.kind + u'.' + event.coalesceKey, count, plan.update->duration);
        if (plan.update->card) {
            if (NotchAccess *notch = context.notch())
                notch->bumpAlertRepeat(std::max(count, 1));
        } else if (plan.update->ear) {
            actor.postEar(*plan.update->ear, EarContent::text(QStringLiteral("\u00D7") + QString::number(count)));
        }
    }
    if (plan.petOnly) {
        services.didShow(event, EventStyle::ear, plan.decision.duration);
        taken = true;
    }
    if (plan.ear) {
        actor.postEar(*plan.ear, plan.ear->right);
        services.didShow(event, EventStyle::ear, plan.decision.duration);
        taken = true;
    }
    if (plan.card) {
        if (actor.showCard(*plan.card)) {
            services.didShow(event, EventStyle::card, plan.card->duration);
            taken = true;
        } else {
            // A card of higher priority stays; the pet, if it took the event, still counts.
            taken = plan.pet.has_value();
        }
    }
    if (plan.sound && taken)
        services.playSound(r.kind, false);
    if (plan.ear || plan.card)
        qCInfo(lcEvents, "events: shown %s", qUtf8Printable(r.kind));

    if (plan.notification)
        services.notify(plan.notification->title, plan.notification->body, plan.notification->sound);
    if (plan.phone && !forwarded && phone)
        phone->sendToPhone(plan.phone->title, plan.phone->body);
    return taken;
}

} // namespace EventDelivery

} // namespace quendle
