#pragma once

#include "Wembrel/events/SoundOutput.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <thread>

namespace quendle {

// Plays the notch sounds through the PulseAudio protocol (PulseAudio or
// PipeWire's server), one at a time on a worker thread, and lists the
// recording streams of other processes. Never starts a sound server.
class PulseSoundOutput : public SoundOutput {
public:
    PulseSoundOutput();
    ~PulseSoundOutput() override;

    bool available() override;
    quint64 start(const PcmClip &clip, double volume) override;
    void stop() override;
    bool othersCapturing() override;

private:
    QObject m_mainThread;
    std::thread m_worker;
    std::shared_ptr<std::atomic_bool> m_cancel;
    quint64 m_next = 0;
};

} // namespace quendle
