#include "WembrelCore/events/EventPlanner.h"

#include "WembrelCore/ears/SmartEars.h"

namespace quendle::EventPlanner {

namespace {

bool eventPlannerCarriesSymbol(const EarContent &content)
{
    return content.kind == EarContent::Kind::symbolText || content.kind == EarContent::Kind::tintedSymbolText
        || content.kind == EarContent::Kind::tintedLabel;
}

std::optional<QString> eventPlannerTitle(const EventRequest &r) { return r.title ? r.title : defaultText(r.left); }
std::optional<QString> eventPlannerBody(const EventRequest &r) { return r.body ? r.body : defaultText(r.right); }

} // namespace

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

AppEvent appEvent(const EventRequest &r, const QDateTime &now)
{
    return {r.kind, r.moduleID, EventKey::derive(r.key, r.project, eventPlannerTitle(r), eventPlannerBody(r)),
            r.isPlainCopy, r.isPrivate, r.ignoresCopyMode, now};
}

EventDecision underMovie(const EventDecision &decision, bool timeSensitive)
{
    switch (decision.kind) {
    case EventDecision::Kind::coalesce:
        return timeSensitive ? decision : EventDecision::recordOnly();
    case EventDecision::Kind::show:
        return timeSensitive ? EventDecision::show(EventStyle::ear, decision.duration) : EventDecision::recordOnly();
    case EventDecision::Kind::drop:
    case EventDecision::Kind::recordOnly:
        break;
    }
    return decision;
}

PetRouting petRouting(const EventDecision &decision, const EventPlanInputs &in)
{
    if (!in.petEnabled || !in.inEars || !in.petPresent || !in.petActs || in.petRoute == PetRoute::ear)
        return PetRouting::notchOnly();
    const bool both = in.petRoute == PetRoute::both;
    switch (decision.kind) {
    case EventDecision::Kind::show:
        return {both, true, false};
    case EventDecision::Kind::coalesce:
        return {both, false, false};
    case EventDecision::Kind::recordOnly:
        // Quiet mode held it back: the pet may still whisper it.
        return in.settings.quietHolds() ? PetRouting{false, true, true} : PetRouting::notchOnly();
    case EventDecision::Kind::drop:
        break;
    }
    return PetRouting::notchOnly();
}

AlertCardPlan cardPlan(const EventRequest &r)
{
    static const QSet<QString> symbolKinds{"toolbox.detect",           "clipboard.copied",
                                           "projects.commandFinished", "audio.headphonesLowBattery",
                                           "audio.headphonesConnected", "projects.inbound"};
    std::optional<QString> symbol = r.symbol;
    if (!symbol && symbolKinds.contains(r.kind) && eventPlannerCarriesSymbol(r.left))
        symbol = r.left.text0;
    return AlertCardPlan::make(r.kind, r.moduleID, eventPlannerTitle(r), eventPlannerBody(r), r.action,
                               r.privateContent, r.agent, r.project, r.url, r.brand, symbol);
}

EventPlan plan(const EventRequest &r, const EventPlanInputs &in, const QDateTime &now)
{
    using K = EventDecision::Kind;
    EventPlan out;
    out.event = appEvent(r, now);
    out.decision = in.movieActive ? underMovie(in.decision, in.settings.timeSensitive) : in.decision;
    out.effects = EventRouting::effects(out.decision, in.keepsHistory);
    const K kind = out.decision.kind;
    if (kind == K::drop)
        return out;

    const std::optional<QString> title = eventPlannerTitle(r);
    if (out.effects.contains(EventEffect::record))
        out.record = EventPlan::Record{title.value_or(r.kind),
                                       r.historyText.value_or(eventPlannerBody(r).value_or(QString()))};

    const QString outsideTitle = r.privateContent ? privateTitle : r.title.value_or(QString());
    const QString outsideBody = r.privateContent ? QString() : r.body.value_or(QString());
    if (in.away && r.title && (kind == K::show || kind == K::recordOnly))
        out.away = EventPlan::Message{outsideTitle, outsideBody, false};

    if (in.muteAll)
        return out;

    const PetRouting route = petRouting(out.decision, in);
    const QString earID = r.kind + u'.' + out.event.coalesceKey;
    const bool userEvent = SmartEars::userEventKinds().contains(r.kind);
    const std::optional<QDateTime> userAction = userEvent ? std::optional<QDateTime>(now) : std::nullopt;
    // A confirmation of the user's own action stays briefly unless a duration was asked for.
    const auto earSeconds = [&](double duration) {
        if (userEvent && !r.duration && !in.durationStored)
            return SmartEars::confirmation(r.left, r.right);
        return duration;
    };

    switch (kind) {
    case K::drop:
        break;
    case K::recordOnly:
        if (route.pet)
            out.pet = EventPlan::Pet{true, in.settings.duration, route.ear};
        break;
    case K::coalesce: {
        EventPlan::Update update;
        update.count = out.decision.count;
        update.duration = in.settings.duration;
        if (route.ear) {
            if (in.visibleStyle == EventStyle::card)
                update.card = true;
            else
                update.ear = EventPlan::Ear{earID, EarContent::text(QStringLiteral("\u00D7") + QString::number(update.count)),
                                            earSeconds(in.settings.duration), userAction};
        }
        out.update = update;
        break;
    }
    case K::show:
        if (!in.inEars)
            break;
        if (route.pet)
            out.pet = EventPlan::Pet{false, out.decision.duration, route.ear};
        if (!route.ear) {
            out.petOnly = true;
            break;
        }
        if (out.decision.style == EventStyle::ear)
            out.ear = EventPlan::Ear{earID, r.right, earSeconds(out.decision.duration), userAction};
        else
            out.card = EventPlan::Card{cardPlan(r), out.decision.duration};
        // The pet makes its own sound when it carries the event.
        out.sound = !route.pet;
        break;
    }

    if (out.effects.contains(EventEffect::deliverExternal) && r.title) {
        // The notification stays on this machine and keeps the real texts.
        if (in.notify)
            out.notification = EventPlan::Message{*r.title, r.body.value_or(QString()), in.sound};
        if (in.phone)
            out.phone = EventPlan::Message{outsideTitle, outsideBody, false};
    }
    return out;
}

} // namespace quendle::EventPlanner
