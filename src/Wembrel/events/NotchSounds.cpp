#include "Wembrel/events/NotchSounds.h"

#include "Wembrel/events/SoundOutput.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QFile>

#include <algorithm>

namespace quendle {

NotchSounds::NotchSounds(SoundOutput &output, std::function<double()> now, std::function<bool()> movieActive)
    : m_output(output), m_now(std::move(now)), m_movieActive(std::move(movieActive))
{
    m_output.onFinished = [this](quint64 token) { finished(token); };
}

NotchSounds::~NotchSounds() { m_output.onFinished = {}; }

NotchSoundRules::Context NotchSounds::context(SettingsStore &settings, bool master)
{
    return {master, settings.value(Keys::quietMode), settings.value(Keys::muteAll), isInCall()};
}

void NotchSounds::playEvent(const QString &kind, bool byPet, SettingsStore &settings)
{
    const bool eventSound = settings.value(Keys::alertSound(kind));
    // The cheap test first: most kinds have no sound.
    if (!NotchSoundRules::pick(kind, byPet, eventSound, false))
        return;
    if (!settings.value(Keys::soundsEnabled) || (m_movieActive && m_movieActive()))
        return;
    const auto sound =
        NotchSoundRules::decide(kind, byPet, eventSound, false, context(settings, true), m_limiter, m_now());
    if (sound)
        play(*sound, settings.value(Keys::soundsVolume));
}

std::optional<PcmClip> NotchSounds::clip(NotchSound sound)
{
    const auto it = m_clips.constFind(int(sound));
    if (it != m_clips.constEnd())
        return *it;
    std::optional<PcmClip> loaded;
    QFile file(folder + u'/' + enumName(sound) + QStringLiteral(".caf"));
    if (file.open(QIODevice::ReadOnly))
        loaded = CafAudio::decode(file.readAll());
    m_clips.insert(int(sound), loaded);
    return loaded;
}

void NotchSounds::play(NotchSound sound, double volume)
{
    // A missing or unreadable file plays nothing; the gap has started all the same.
    if (const auto loaded = clip(sound))
        start(*loaded, volume);
}

void NotchSounds::start(const PcmClip &clip, double volume)
{
    if (m_playing)
        m_output.stop();
    const double clamped = volume > 0 ? std::min(volume, 1.0) : 0.0;
    m_playing = m_output.start(clip, clamped);
}

void NotchSounds::finished(quint64 token)
{
    if (m_playing == token)
        m_playing.reset();
}

std::optional<ReactionSound::Babble> NotchSounds::playReaction(const PetReaction &reaction, SettingsStore &settings)
{
    const bool babble = settings.value(Keys::petBabbleReactions);
    const auto *bubble = std::get_if<PetReaction::Bubble>(&reaction.value);
    const bool eventSound = bubble && settings.value(Keys::alertSound(bubble->kind));
    if (bubble ? !eventSound : !babble)
        return std::nullopt;
    const bool master = settings.value(Keys::soundsEnabled) && !(m_movieActive && m_movieActive());
    const auto answer =
        NotchSoundRules::react(reaction, babble, eventSound, context(settings, master), m_limiter, m_now());
    if (!answer)
        return std::nullopt;
    if (const auto *spoken = std::get_if<ReactionSound::Babble>(&answer->value))
        return *spoken;
    play(std::get<NotchSound>(answer->value), settings.value(Keys::soundsVolume));
    return std::nullopt;
}

void NotchSounds::playNom(bool wanted, SettingsStore &settings)
{
    if (!wanted || !settings.value(Keys::soundsEnabled) || (m_movieActive && m_movieActive())
        || settings.value(Keys::quietMode) || settings.value(Keys::muteAll) || isInCall())
        return;
    play(NotchSound::petNom, settings.value(Keys::soundsVolume));
}

bool NotchSounds::isInCall()
{
    if (meetingInProgress && meetingInProgress())
        return true;
    return m_output.othersCapturing();
}

} // namespace quendle
