#include "WembrelCore/events/NotchSoundRules.h"

#include "WembrelCore/pet/PetDelivery.h"

namespace quendle::NotchSoundRules {

QList<NotchSound> allCases() { return {NotchSound::petChime, NotchSound::success, NotchSound::earTick, NotchSound::petNom}; }

const QSet<QString> &doneKinds()
{
    static const QSet<QString> kinds{
        QStringLiteral("ai.finished"),
        QStringLiteral("timers.done"),
        QStringLiteral("shelf.exportFinished"),
    };
    return kinds;
}

const QSet<QString> &attentionKinds()
{
    static const QSet<QString> kinds{
        QStringLiteral("ai.stuck"),          QStringLiteral("calendar.meeting"),
        QStringLiteral("git.ciFail"),        QStringLiteral("vitals.lowBattery"),
        QStringLiteral("audio.headphonesLowBattery"), QStringLiteral("keepAwake.battery"),
    };
    return kinds;
}

bool defaultOn(const QString &kind)
{
    // The break reminder has a pet act but stays silent unless asked.
    if (kind == QLatin1StringView("timers.break"))
        return false;
    if (PetDelivery::act(kind))
        return true;
    return doneKinds().contains(kind) || attentionKinds().contains(kind);
}

bool Limiter::allow(double now)
{
    if (blocks(now))
        return false;
    last = now;
    return true;
}

std::optional<NotchSound> pick(const QString &kind, bool byPet, bool eventSound, bool coalesced)
{
    if (!eventSound || coalesced)
        return std::nullopt;
    if (doneKinds().contains(kind))
        return NotchSound::success;
    return byPet ? NotchSound::petChime : NotchSound::earTick;
}

bool silenced(const Context &context)
{
    return !(context.master && !context.quiet && !context.muteAll && !context.inCall);
}

std::optional<NotchSound> decide(const QString &kind, bool byPet, bool eventSound, bool coalesced,
                                 const Context &context, Limiter &limiter, double now)
{
    const std::optional<NotchSound> sound = pick(kind, byPet, eventSound, coalesced);
    // A refused sound leaves the limiter alone, so it never pushes the next one back.
    if (!sound || silenced(context) || !limiter.allow(now))
        return std::nullopt;
    return sound;
}

std::optional<ReactionSound> react(const PetReaction &reaction, bool babble, bool eventSound, const Context &context,
                                   Limiter &limiter, double now)
{
    if (silenced(context))
        return std::nullopt;
    if (const auto *bubble = std::get_if<PetReaction::Bubble>(&reaction.value)) {
        if (!eventSound || !limiter.allow(now))
            return std::nullopt;
        const bool done = doneKinds().contains(bubble->kind);
        if (babble && !done && !bubble->text.isEmpty())
            return ReactionSound{ReactionSound::Babble{bubble->text, 1.0}};
        return ReactionSound{done ? NotchSound::success : NotchSound::petChime};
    }
    const auto *feed = std::get_if<PetReaction::Feed>(&reaction.value);
    const QString text = feed ? feed->text : std::get<PetReaction::Greeting>(reaction.value).text;
    if (!babble || text.isEmpty() || !limiter.allow(now))
        return std::nullopt;
    return ReactionSound{ReactionSound::Babble{text, reaction.maxSeconds()}};
}

} // namespace quendle::NotchSoundRules
