#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <variant>

namespace quendle {

// The short notch sounds; the raw value is the file's name.
enum class NotchSound { petChime, success, earTick, petNom };

template <>
struct EnumNames<NotchSound> {
    static constexpr std::array<std::pair<NotchSound, std::string_view>, 4> items{{
        {NotchSound::petChime, "pet_chime"},
        {NotchSound::success, "success_chime"},
        {NotchSound::earTick, "ear_tick"},
        {NotchSound::petNom, "pet_nom"},
    }};
};

// A reaction of the pet that may make a sound.
struct PetReaction {
    struct Bubble {
        QString kind;
        QString text;
        friend bool operator==(const Bubble &, const Bubble &) = default;
    };
    struct Feed {
        QString text;
        friend bool operator==(const Feed &, const Feed &) = default;
    };
    struct Greeting {
        QString text;
        friend bool operator==(const Greeting &, const Greeting &) = default;
    };
    std::variant<Bubble, Feed, Greeting> value;

    // The longest babble of the reaction, in seconds.
    double maxSeconds() const { return std::holds_alternative<Feed>(value) ? 0.8 : 1.0; }
    friend bool operator==(const PetReaction &, const PetReaction &) = default;
};

// What a pet reaction plays: a notch sound, or babble the caller synthesises.
struct ReactionSound {
    struct Babble {
        QString text;
        double seconds = 0;
        friend bool operator==(const Babble &, const Babble &) = default;
    };
    std::variant<NotchSound, Babble> value;
    friend bool operator==(const ReactionSound &, const ReactionSound &) = default;
};

// Which sound an event or pet reaction plays, if any, and whether the last
// sound was too recent. Times are seconds on one monotonic clock of the caller.
namespace NotchSoundRules {

QList<NotchSound> allCases();

// Kinds of finished work: they play the success chime.
const QSet<QString> &doneKinds();
// Kinds that need the user: their sound switch is on by default.
const QSet<QString> &attentionKinds();
// The least time between two sounds.
inline constexpr double gap = 10;

// The default of a kind's per-kind sound switch.
bool defaultOn(const QString &kind);

struct Context {
    bool master = true;
    bool quiet = false;
    bool muteAll = false;
    bool inCall = false;
    friend bool operator==(const Context &, const Context &) = default;
};

// When the last allowed sound played; absent at first.
struct Limiter {
    std::optional<double> last;
    bool blocks(double now) const { return last && now - *last < gap; }
    // Records `now` when it answers yes.
    bool allow(double now);
    friend bool operator==(const Limiter &, const Limiter &) = default;
};

std::optional<NotchSound> pick(const QString &kind, bool byPet, bool eventSound, bool coalesced);
bool silenced(const Context &context);
std::optional<NotchSound> decide(const QString &kind, bool byPet, bool eventSound, bool coalesced,
                                 const Context &context, Limiter &limiter, double now);
std::optional<ReactionSound> react(const PetReaction &reaction, bool babble, bool eventSound, const Context &context,
                                   Limiter &limiter, double now);

} // namespace NotchSoundRules

} // namespace quendle
