#pragma once

#include <QByteArray>

#include <optional>

namespace quendle {

// Decoded sound: interleaved signed 16-bit little-endian samples.
struct PcmClip {
    int sampleRate = 0;
    int channels = 0;
    QByteArray samples;

    double seconds() const
    {
        return sampleRate > 0 && channels > 0 ? double(samples.size()) / 2.0 / channels / sampleRate : 0;
    }
    friend bool operator==(const PcmClip &, const PcmClip &) = default;
};

namespace CafAudio {

// Reads a Core Audio Format file holding 16-bit integer linear PCM (either
// byte order, one or two channels); anything else gives none.
std::optional<PcmClip> decode(const QByteArray &bytes);

} // namespace CafAudio

} // namespace quendle
