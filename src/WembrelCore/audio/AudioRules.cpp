#include "WembrelCore/audio/AudioRules.h"

#include "WembrelCore/foundation/GraphemeText.h"
#include "WembrelCore/settings/SettingCodec.h"

namespace quendle {

bool AudioRules::isValid() const
{
    static constexpr qint64 percents[] = {0, 10, 25, 40, 50};
    if (std::find(std::begin(percents), std::end(percents), headphonesOffPercent) == std::end(percents))
        return false;
    if (keptMicUID && GraphemeText::count(*keptMicUID) > 512)
        return false;
    return !keptMicName || GraphemeText::count(*keptMicName) <= 200;
}

QJsonObject AudioRules::toJson() const
{
    QJsonObject out{{QStringLiteral("lowerOnHeadphonesOff"), lowerOnHeadphonesOff},
                    {QStringLiteral("headphonesOffPercent"), headphonesOffPercent},
                    {QStringLiteral("keepMic"), keepMic},
                    {QStringLiteral("showMutedEar"), showMutedEar}};
    if (keptMicUID)
        out.insert(QStringLiteral("keptMicUID"), *keptMicUID);
    if (keptMicName)
        out.insert(QStringLiteral("keptMicName"), *keptMicName);
    return out;
}

std::optional<AudioRules> AudioRules::fromJson(const QJsonObject &object)
{
    const auto lower = SettingCodec<bool>::fromJson(object.value(QLatin1StringView("lowerOnHeadphonesOff")));
    const auto percent = SettingCodec<qint64>::fromJson(object.value(QLatin1StringView("headphonesOffPercent")));
    const auto keep = SettingCodec<bool>::fromJson(object.value(QLatin1StringView("keepMic")));
    const auto muted = SettingCodec<bool>::fromJson(object.value(QLatin1StringView("showMutedEar")));
    // Absent and null both mean no kept microphone.
    const QJsonValue uidValue = object.value(QLatin1StringView("keptMicUID"));
    const QJsonValue nameValue = object.value(QLatin1StringView("keptMicName"));
    const auto optionalText = [](const QJsonValue &v) {
        return v.isUndefined() ? std::make_optional(std::optional<QString>{})
                               : SettingCodec<std::optional<QString>>::fromJson(v);
    };
    const auto uid = optionalText(uidValue);
    const auto name = optionalText(nameValue);
    if (!lower || !percent || !keep || !muted || !uid || !name)
        return std::nullopt;
    return AudioRules{*lower, *percent, *keep, *uid, *name, *muted};
}

} // namespace quendle
