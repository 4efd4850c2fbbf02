#pragma once

#include "Wembrel/events/SoundOutput.h"

#include <QList>

namespace quendle {

// Records every playback; `finish` reports the end as the server would.
struct FakeSoundOutput : SoundOutput {
    struct Started {
        quint64 token = 0;
        PcmClip clip;
        double volume = 0;
    };
    bool present = true;
    bool capturing = false;
    QList<Started> started;
    int stops = 0;

    bool available() override { return present; }
    quint64 start(const PcmClip &clip, double volume) override
    {
        started.append({quint64(started.size() + 1), clip, volume});
        return started.last().token;
    }
    void stop() override { ++stops; }
    bool othersCapturing() override { return capturing; }
    void finish(quint64 token)
    {
        if (onFinished)
            onFinished(token);
    }
};

} // namespace quendle
