#pragma once

#include "WembrelCore/events/CafAudio.h"

#include <functional>

namespace quendle {

// The system's sound server as the notch sounds need it: play one short clip
// at a time and tell whether someone else is recording. Main thread.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // False when no sound server answers.
    virtual bool available() = 0;
    // Plays the clip, cutting the one playing. The token names this playback
    // in `onFinished`, which runs on the main thread when it ends by itself.
    virtual quint64 start(const PcmClip &clip, double volume) = 0;
    virtual void stop() = 0;
    // Another process records from an input; this process's own capture
    // streams do not count.
    virtual bool othersCapturing() = 0;

    std::function<void(quint64 token)> onFinished;
};

} // namespace quendle
