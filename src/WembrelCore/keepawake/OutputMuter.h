#pragma once

#include <QString>

#include <optional>

namespace quendle {

// The audio output as the silencer needs it, by stable device id.
class OutputMuter {
public:
    virtual ~OutputMuter() = default;
    virtual std::optional<QString> defaultOutput() = 0;
    // None when the device is gone or has no readable mute switch.
    virtual std::optional<bool> isMuted(const QString &uid) = 0;
    virtual bool setMuted(const QString &uid, bool muted) = 0;
    virtual bool setVolume(const QString &uid, float volume) = 0;
};

} // namespace quendle
