#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

namespace quendle {

// What Step away changed while the user was away, so that exactly that is put back.
struct StepAwayRestoreRecord {
    bool quietSwitched = false;
    std::optional<QString> mutedDeviceUID;
    std::optional<float> priorVolume;

    struct SetQuiet {
        bool on = false;
        friend bool operator==(const SetQuiet &, const SetQuiet &) = default;
    };
    struct Unmute {
        QString uid;
        friend bool operator==(const Unmute &, const Unmute &) = default;
    };
    struct SetVolume {
        QString uid;
        float volume = 0;
        friend bool operator==(const SetVolume &, const SetVolume &) = default;
    };
    using Step = std::variant<SetQuiet, Unmute, SetVolume>;

    // `muted` answers whether a device is muted now, or none when it cannot tell.
    QList<Step> plan(bool quietNow, const std::function<std::optional<bool>(const QString &)> &muted) const;

    QByteArray toJson() const;
    static std::optional<StepAwayRestoreRecord> fromJson(const QByteArray &bytes);

    friend bool operator==(const StepAwayRestoreRecord &, const StepAwayRestoreRecord &) = default;
};

} // namespace quendle
