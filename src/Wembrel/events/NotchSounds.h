#pragma once

#include "WembrelCore/events/CafAudio.h"
#include "WembrelCore/events/NotchSoundRules.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

namespace quendle {

class SettingsStore;
class SoundOutput;

// The app's one player of the short notch sounds: asks the sound rules with
// the live switches, the call state and a monotonic clock, and plays the
// bundled files, one at a time. Main thread only.
class NotchSounds {
public:
    // `now` gives seconds on a monotonic clock; `movieActive` the movie-mode flag.
    NotchSounds(SoundOutput &output, std::function<double()> now, std::function<bool()> movieActive);
    ~NotchSounds();
    NotchSounds(const NotchSounds &) = delete;
    NotchSounds &operator=(const NotchSounds &) = delete;

    // The resource folder of the sound files.
    static inline const QString folder = QStringLiteral(":/Sounds");

    void playEvent(const QString &kind, bool byPet, SettingsStore &settings);
    void play(NotchSound sound, double volume);
    // Plays any clip, cutting the one playing (the pet's babble comes this way).
    void start(const PcmClip &clip, double volume);
    // Plays the reaction's chime, or returns the babble for the caller to synthesise.
    std::optional<ReactionSound::Babble> playReaction(const PetReaction &reaction, SettingsStore &settings);
    void playNom(bool wanted, SettingsStore &settings);
    // A playback ended by itself; a late report of a replaced one changes nothing.
    void finished(quint64 token);
    bool isInCall();

    // Consulted first: a timed meeting with a link in progress counts as a call.
    std::function<bool()> meetingInProgress;

    const NotchSoundRules::Limiter &limiter() const { return m_limiter; }
    std::optional<quint64> playing() const { return m_playing; }

private:
    NotchSoundRules::Context context(SettingsStore &settings, bool master);
    std::optional<PcmClip> clip(NotchSound sound);

    SoundOutput &m_output;
    std::function<double()> m_now;
    std::function<bool()> m_movieActive;
    NotchSoundRules::Limiter m_limiter;
    std::optional<quint64> m_playing;
    QHash<int, std::optional<PcmClip>> m_clips;
};

} // namespace quendle
