#include "Wembrel/app/EventDelivery.h"
#include "Wembrel/platform/PlatformServices.h"

#include "Wembrel/app/AlertActions.h"
#include "Wembrel/app/ModuleContext.h"
#include "DesignSystem/controls/AlertCardModel.h"
#include "WembrelCore/events/EventCatalog.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/pet/PetDelivery.h"
#include "WembrelCore/pet/PetKeys.h"
#include "WembrelCore/pet/PetRouteKeys.h"
#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "WembrelCore/timers/TimerKeys.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QUuid>

#include <algorithm>

namespace quendle {

Q_LOGGING_CATEGORY(lcEvents, "com.quendle.app.notch")

EventDecision EventServices::decide(const AppEvent &event, std::optional<double> callerDuration, SettingsStore &settings)
{
    if (!settings.alertEnabled(event.kind))
        return EventDecision::drop(EventDecision::DropReason::disabled);
    if (event.isPrivate)
        return EventDecision::drop(EventDecision::DropReason::privateContent);
    const EventSettings es = eventSettings(event.kind, callerDuration, settings);
    if (es.quietOn && es.quietSilences && !es.timeSensitive)
        return EventDecision::recordOnly();
    return EventDecision::show(es.style, es.duration);
}

EventSettings EventServices::eventSettings(const QString &kind, std::optional<double> callerDuration, SettingsStore &settings)
{
    EventSettings es;
    es.enabled = settings.alertEnabled(kind);
    es.style = settings.value(Keys::eventStyle(kind));
    es.duration = callerDuration.value_or(settings.value(Keys::eventDuration(kind)));
    es.timeSensitive = settings.value(Keys::eventTimeSensitive(kind));
    es.rateLimit = settings.value(Keys::eventRateLimit(kind));
    es.quietOn = settings.value(Keys::quietMode);
    return es;
}

CardPlan EventServices::cardPlan(const EventRequest &request, const QString &title, const QString &body,
                                 const std::optional<QString> &symbol)
{
    const ModuleDescriptor module =
        ModuleCatalog::descriptor(request.moduleID).value_or(ModuleCatalog::fallback(request.moduleID));
    CardPlan plan;
    plan.symbol = symbol.value_or(module.symbol);
    plan.brand = request.brand;
    plan.tintHex = module.accentHex;
    plan.eyebrow = module.title;
    plan.context = request.project;
    plan.headline = request.privateContent ? EventDelivery::privateTitle : (title.isEmpty() ? body : title);
    if (request.url && AlertActions::mayOpen(*request.url)) {
        plan.primary = AlertPrimary::openURL(*request.url);
        plan.primaryTitle = QStringLiteral("Open");
    } else {
        plan.primary = AlertPrimary::open(request.moduleID);
        plan.primaryTitle = QStringLiteral("Show");
    }
    return plan;
}

namespace EventDelivery {

std::optional<QString> defaultText(const EarContent &content)
{
    switch (content.kind) {
    case EarContent::Kind::text:
        return content.text0;
    case EarContent::Kind::symbolText:
    case EarContent::Kind::tintedSymbolText:
    case EarContent::Kind::tintedLabel:
        return content.text1;
    case EarContent::Kind::battery:
    case EarContent::Kind::charge:
        return QString::number(content.integer) + u'%';
    default:
        return std::nullopt;
    }
}

QString deriveKey(const std::optional<QString> &key, const std::optional<QString> &project,
                  const std::optional<QString> &title, const std::optional<QString> &body)
{
    if (key)
        return *key;
    if (project)
        return *project;
    return title.value_or(QString()) + u'|' + body.value_or(QString());
}

std::pair<int, int> hydrationGlass(int glassesToday, qint64 intervalMinutes, qint64 startHour, qint64 endHour)
{
    const qint64 of = intervalMinutes > 0 ? (endHour - startHour) * 60 / intervalMinutes : 1;
    return {glassesToday + 1, int(std::clamp<qint64>(of, 1, 1000))};
}

namespace {

bool isSymbolCarrier(const EarContent &content)
{
    return content.kind == EarContent::Kind::symbolText || content.kind == EarContent::Kind::tintedSymbolText
        || content.kind == EarContent::Kind::tintedLabel;
}

// The user route, as the pet sees the event.
PetRouting petRouting(const EventDecision &decision, const QString &kind, std::optional<double> callerDuration,
                      SettingsStore &settings, EventServices &services)
{
    if (!services.petPresent() || !PetDelivery::act(kind))
        return PetRouting::today();
    const PetRoute choice = settings.value(Keys::petRoute(kind));
    if (choice == PetRoute::ear)
        return PetRouting::today();
    const EventSettings es = services.eventSettings(kind, callerDuration, settings);
    const bool quietHolds = es.quietSilences && es.quietOn && !es.timeSensitive;
    switch (decision.kind) {
    case EventDecision::Kind::show:
        return {choice == PetRoute::both, true, false};
    case EventDecision::Kind::coalesce:
        return {choice == PetRoute::both, false, false};
    case EventDecision::Kind::recordOnly:
        return quietHolds ? PetRouting{false, true, true} : PetRouting::today();
    case EventDecision::Kind::drop:
        break;
    }
    return PetRouting::today();
}

} // namespace

bool deliver(const EventRequest &r, ModuleContext &context, EventServices &services, const QDateTime &now)
{
    SettingsStore &settings = context.settings();
    const std::optional<QString> defaultTitle = defaultText(r.left);
    const std::optional<QString> defaultBody = defaultText(r.right);
    const QString key = deriveKey(r.key, r.project, r.title ? r.title : defaultTitle, r.body ? r.body : defaultBody);
    const AppEvent event{r.kind, r.moduleID, key, r.isPlainCopy, r.isPrivate, r.ignoresCopyMode, now};

    EventDecision decision = services.decide(event, r.duration, settings);
    if (services.movieActive()) {
        const bool urgent = settings.value(Keys::eventTimeSensitive(r.kind));
        if (decision.kind == EventDecision::Kind::coalesce && !urgent)
            decision = EventDecision::recordOnly();
        else if (decision.kind == EventDecision::Kind::show)
            decision = urgent ? EventDecision::show(EventStyle::ear, decision.duration) : EventDecision::recordOnly();
    }
    using K = EventDecision::Kind;

    const auto alertKind = ModuleCatalog::alertKind(r.kind);
    const bool keepsHistory = alertKind ? alertKind->keepsHistory : true;
    const bool external = decision.kind == K::coalesce || decision.kind == K::show;
    if (decision.kind != K::drop && keepsHistory) {
        services.appendHistory(r.kind, r.moduleID, r.title.value_or(defaultTitle.value_or(r.kind)),
                               r.historyText.value_or(r.body.value_or(defaultBody.value_or(QString()))), now);
    }

    bool forwarded = false;
    if (decision.kind != K::drop && r.title) {
        const QString awayTitle = r.privateContent ? privateTitle : *r.title;
        const QString awayBody = r.privateContent ? QString() : r.body.value_or(QString());
        if (services.away() && (decision.kind == K::show || decision.kind == K::recordOnly)) {
            const std::optional<int> entry = services.recordAway(r.kind, awayTitle, awayBody, now);
            if (services.mayForward(r.kind, key, now)) {
                services.forwardToPhone(awayTitle, awayBody, entry);
                qCInfo(lcEvents, "away forward %s", qUtf8Printable(r.kind));
                forwarded = true;
            }
        }
    }

    if (settings.value(Keys::muteAll))
        return false;

    const QString earID = r.kind + u'.' + key;
    const bool userEvent = r.kind == u"clipboard.copied" || r.kind == u"audio.outputSwitched";
    const std::optional<QDateTime> userAction = userEvent ? std::optional<QDateTime>(now) : std::nullopt;
    const PetRouting route = settings.value(Keys::petEnabled) && settings.value(Keys::alertInEars(r.kind))
        ? petRouting(decision, r.kind, r.duration, settings, services)
        : PetRouting::today();

    static const QStringList symbolKinds{"toolbox.detect", "clipboard.copied", "projects.commandFinished",
                                         "audio.headphonesLowBattery", "audio.headphonesConnected", "projects.inbound"};
    const std::optional<QString> symbol =
        symbolKinds.contains(r.kind) && isSymbolCarrier(r.left) ? std::optional<QString>(r.left.text0) : std::nullopt;
    const auto makePlan = [&] {
        return services.cardPlan(r, r.title.value_or(defaultTitle.value_or(QString())),
                                 r.body.value_or(defaultBody.value_or(QString())), symbol);
    };
    QPointer<NotchAccess> notchRef(context.notch());
    // The platform lives as long as the app; the card's button may be clicked much later.
    DesktopOpener *opener = &context.platform().opener();
    const auto cardActions = [&](const CardPlan &plan) {
        if (!r.actions.isEmpty())
            return r.actions;
        const AlertPrimary primary = plan.primary;
        return QList<CardAction>{{plan.primaryTitle, primary.symbol(), [notchRef, primary, opener] {
                                      AlertActions::performPrimary(primary, notchRef.data(), *opener);
                                  }}};
    };
    // The ear time: confirmations of the user's own action stay briefly unless the user chose a duration.
    const auto earTime = [&](double duration) {
        if (userEvent && !r.duration && !settings.hasValue(Keys::eventDuration(r.kind))) {
            const int characters = int(defaultText(r.left).value_or(QString()).size()
                                       + defaultText(r.right).value_or(QString()).size());
            return characters < 3 ? 2.0 : 3.0;
        }
        return duration;
    };
    const auto postEar = [&](const EarContent &right, double seconds) {
        Activity activity;
        activity.id = earID;
        activity.moduleID = r.moduleID;
        activity.kind = r.kind;
        activity.priority = r.priority;
        activity.left = r.left;
        activity.right = right;
        activity.tintHex = r.tint;
        activity.createdAt = now;
        activity.expiresAt = now.addMSecs(qint64(seconds * 1000));
        activity.userAction = userAction;
        context.post(activity);
    };
    const auto sendPet = [&](bool quiet, double duration) {
        const CardPlan plan = makePlan();
        const QList<CardAction> actions = cardActions(plan);
        PetMessageRequest message;
        message.kind = r.kind;
        message.id = earID;
        message.plan = plan;
        message.detail = r.detail;
        message.earLabel = defaultTitle;
        for (const CardAction &action : actions)
            message.buttons.append(action.title);
        message.timeSensitive = settings.value(Keys::eventTimeSensitive(r.kind));
        message.quiet = quiet;
        message.duration = duration;
        if (r.kind == u"timers.hydrate") {
            const HydrationSchedule schedule = settings.value(Keys::hydrationSchedule);
            message.glass = hydrationGlass(services.hydrationGlassesToday(now), schedule.intervalMinutes,
                                           schedule.startHour, schedule.endHour);
        }
        message.gestureOnly = route.ear;
        QList<std::function<void()>> runs;
        const QList<CardAction> candidates = r.hiddenActions + actions;
        for (const QString &title : message.buttons) {
            std::function<void()> run = [] {};
            for (const CardAction &action : candidates) {
                if (action.title == title) {
                    run = action.run;
                    break;
                }
            }
            runs.append(run);
        }
        for (const CardAction &action : r.petMenu) {
            message.menu.append(action.title);
            runs.append(action.run);
        }
        message.why = r.why;
        services.petEnqueue(message, runs);
    };

    bool result = false;
    switch (decision.kind) {
    case K::drop:
        return false;
    case K::recordOnly:
        if (route.pet)
            sendPet(true, services.eventSettings(r.kind, r.duration, settings).duration);
        return false;
    case K::coalesce: {
        const EventSettings es = services.eventSettings(r.kind, r.duration, settings);
        services.didCoalesce(event, es.duration);
        if (settings.value(Keys::petEnabled) && services.petPresent())
            services.petNoteRepeat(earID, decision.count, es.duration);
        if (route.ear) {
            if (services.visibleStyle() == EventStyle::card) {
                if (NotchAccess *notch = context.notch())
                    notch->bumpAlertRepeat(decision.count);
            } else {
                postEar(EarContent::text(QStringLiteral("\u00D7") + QString::number(decision.count)), earTime(es.duration));
            }
        }
        break;
    }
    case K::show: {
        qCInfo(lcEvents, "event %s", qUtf8Printable(r.kind));
        if (!settings.value(Keys::alertInEars(r.kind)))
            break;
        if (route.pet)
            sendPet(false, decision.duration);
        if (!route.ear) {
            services.didShow(event, EventStyle::ear, decision.duration);
            result = true;
            break;
        }
        if (decision.style == EventStyle::ear) {
            postEar(r.right, earTime(decision.duration));
            services.didShow(event, EventStyle::ear, decision.duration);
            if (!route.pet)
                services.playSound(r.kind, false);
            result = true;
            break;
        }
        const CardPlan plan = makePlan();
        const QList<CardAction> actions = cardActions(plan);
        const QString cardID = r.extras.cardID.value_or(r.kind + u'.' + QUuid::createUuid().toString(QUuid::WithoutBraces));
        QList<AlertCardModel::Action> secondary;
        QList<std::function<void()>> secondaryRuns;
        for (qsizetype i = 1; i < actions.size(); ++i) {
            secondary.append({actions.at(i).title, actions.at(i).symbol});
            secondaryRuns.append(actions.at(i).run);
        }
        AlertCardModel card(cardID, plan.symbol, plan.brand, plan.badge, plan.tintHex, plan.eyebrow,
                            r.extras.context ? r.extras.context : plan.context, plan.headline,
                            AlertCardModel::Action{actions.constFirst().title, actions.constFirst().symbol}, secondary, 1,
                            decision.duration, r.priority, r.detail);
        card.detailSwatchHex = r.extras.swatchHex;
        card.detailMono = r.extras.mono;
        card.detailChip = r.extras.chip;
        NotchAccess *notch = context.notch();
        if (!notch || !notch->showAlert(card, actions.constFirst().run, secondaryRuns)) {
            result = route.pet;
            break;
        }
        services.didShow(event, EventStyle::card, decision.duration);
        if (!route.pet)
            services.playSound(r.kind, false);
        result = true;
        break;
    }
    }

    if (external && r.title) {
        const QString body = r.body.value_or(QString());
        if (settings.value(Keys::alertNotify(r.kind)))
            services.notify(*r.title, body, settings.value(Keys::alertSound(r.kind)));
        if (settings.value(Keys::alertPhone(r.kind)) && !forwarded)
            services.sendToPhone(r.privateContent ? privateTitle : *r.title, r.privateContent ? QString() : body);
    }
    return result;
}

} // namespace EventDelivery

} // namespace quendle
