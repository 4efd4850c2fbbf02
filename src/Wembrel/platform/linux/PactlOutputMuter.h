#pragma once

#include "WembrelCore/keepawake/StepAwaySilencer.h"

namespace quendle {

// The sound server's default sink through pactl (PulseAudio and PipeWire).
// Sinks are named by their stable sink name.
class PactlOutputMuter : public OutputMuter {
public:
    explicit PactlOutputMuter(QString pactl = QStringLiteral("/usr/bin/pactl")) : m_pactl(std::move(pactl)) {}

    std::optional<QString> defaultOutput() override;
    std::optional<bool> isMuted(const QString &uid) override;
    bool setMuted(const QString &uid, bool muted) override;
    bool setVolume(const QString &uid, float volume) override;

private:
    QString m_pactl;
};

} // namespace quendle
