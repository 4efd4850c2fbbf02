#pragma once

#include "WembrelCore/keepawake/OutputMuter.h"

#include <QString>

namespace quendle {

class CommandRunner;

// The sound server's default sink through pactl (PulseAudio and PipeWire).
// Sinks are named by their stable sink name.
class PactlOutputMuter : public OutputMuter {
public:
    explicit PactlOutputMuter(CommandRunner &commands, QString pactl = QStringLiteral("/usr/bin/pactl"))
        : m_commands(commands), m_pactl(std::move(pactl))
    {
    }

    std::optional<QString> defaultOutput() override;
    std::optional<bool> isMuted(const QString &uid) override;
    bool setMuted(const QString &uid, bool muted) override;
    bool setVolume(const QString &uid, float volume) override;

private:
    CommandRunner &m_commands;
    QString m_pactl;
};

} // namespace quendle
