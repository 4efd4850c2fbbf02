#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <variant>

namespace quendle {

// Moves a gain smoothly to its target over a fixed number of frames.
struct GainRamp {
    int frames = 1;
    float current = 0;
    float target = 0;
    float increment = 0;
    int remaining = 0;
    friend bool operator==(const GainRamp &, const GainRamp &) = default;
};

// One audio device: its id, persistent UID, name, directions and how it is attached.
struct AudioDevice {
    enum class Transport { builtIn, bluetooth, usb, displayPort, hdmi, airPlay, thunderbolt, virtual_, unknown };
    quint32 id = 0;
    QString uid;
    QString name;
    bool isInput = false;
    bool isOutput = false;
    Transport transport = Transport::unknown;
    friend bool operator==(const AudioDevice &, const AudioDevice &) = default;
};

// Lowers the volume when the output falls back from headphones to the speakers.
struct HeadphoneDisconnectRule {
    // Headphones that stopped being the output while still connected.
    struct Pending {
        QString uid;
        QDateTime at;
        friend bool operator==(const Pending &, const Pending &) = default;
    };

    std::optional<AudioDevice> last;
    std::optional<Pending> pending;
    friend bool operator==(const HeadphoneDisconnectRule &, const HeadphoneDisconnectRule &) = default;
};

// One audio process as the sound server lists it.
struct AudioProcess {
    quint32 objectID = 0;
    qint32 pid = 0;
    std::optional<QString> appID;
    QString appName;
    bool isRunningOutput = false;
    friend bool operator==(const AudioProcess &, const AudioProcess &) = default;
};

// Folds a burst of device notifications into one flush.
struct EventCoalescer {
    bool scheduled = false;
    friend bool operator==(const EventCoalescer &, const EventCoalescer &) = default;
};

// One application row of the mixer.
struct MixerRow {
    QString id;
    QString name;
    std::optional<QString> sub;
    friend bool operator==(const MixerRow &, const MixerRow &) = default;
};

// The "mute all" ledger: what each silenced microphone must be given back.
struct MicMuteLedger {
    struct Mute { bool was = false; friend bool operator==(const Mute &, const Mute &) = default; };
    struct Volume {
        float volume = 0;
        std::optional<QList<float>> channels;
        friend bool operator==(const Volume &, const Volume &) = default;
    };
    using Saved = std::variant<Mute, Volume>;

    bool active = false;
    QHash<QString, Saved> saved;
    QHash<QString, Saved> pending;
    friend bool operator==(const MicMuteLedger &, const MicMuteLedger &) = default;
};

// Keeps the microphone the user chose as the default input.
struct KeptMicRule {
    static constexpr double window = 5;
    std::optional<QSet<QString>> known;
    std::optional<QString> lastInput;
    std::optional<QDateTime> connectAt;
    std::optional<QDateTime> disconnectAt;
    std::optional<QDateTime> switchedBackAt;
    int budget = 0;
    std::optional<QString> userChoice;
    friend bool operator==(const KeptMicRule &, const KeptMicRule &) = default;
};

// Limits how often the volume HUD updates, holding back the latest value.
struct AudioHUDThrottle {
    double interval = 0;
    std::optional<float> lastShown;
    std::optional<QDateTime> lastEmitAt;
    std::optional<float> pending;
    friend bool operator==(const AudioHUDThrottle &, const AudioHUDThrottle &) = default;
};

// The running window of a microphone level meter.
struct MicLevelWindow {
    static constexpr int frames = 4096;
    float sum = 0;
    int count = 0;
    int last = 0;
    friend bool operator==(const MicLevelWindow &, const MicLevelWindow &) = default;
};

// When the mixer last asked for audio capture access.
struct MixerPermissionFlow {
    std::optional<QDateTime> askedAt;
    friend bool operator==(const MixerPermissionFlow &, const MixerPermissionFlow &) = default;
};

} // namespace quendle
