#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace quendle {

// The user's audio rules: lower the volume when headphones go, keep a chosen
// microphone as input, show the muted-microphone ear.
struct AudioRules {
    bool lowerOnHeadphonesOff = false;
    qint64 headphonesOffPercent = 0;
    bool keepMic = false;
    std::optional<QString> keptMicUID;
    std::optional<QString> keptMicName;
    bool showMutedEar = false;

    // The percent is one of 0, 10, 25, 40, 50; the kept microphone's id has at
    // most 512 characters and its name at most 200.
    bool isValid() const;

    QJsonObject toJson() const;
    static std::optional<AudioRules> fromJson(const QJsonObject &object);

    friend bool operator==(const AudioRules &, const AudioRules &) = default;
};

} // namespace quendle
