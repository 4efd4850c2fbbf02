#include "WembrelCore/keepawake/SavedKeepAwake.h"

namespace quendle {

std::optional<SavedKeepAwake> SavedKeepAwake::make(const KeepAwakeSession &session, const ProcessStamp &saved)
{
    if (std::holds_alternative<KeepAwakeMode::Duration>(session.mode.value)
        || std::holds_alternative<KeepAwakeMode::Indefinite>(session.mode.value))
        return SavedKeepAwake{session, saved};
    return std::nullopt;
}

std::optional<KeepAwakeSession> SavedKeepAwake::resumed(const ProcessStamp &now,
                                                         const std::optional<ProcessStamp> &quit) const
{
    if (const auto *timed = std::get_if<KeepAwakeMode::Duration>(&session.mode.value)) {
        // Timed holds come back wherever they were saved, while time remains.
        const double elapsed = double(session.startedAt.msecsTo(now.at)) / 1000.0;
        const double remaining = elapsed >= 0 ? timed->seconds - elapsed : timed->seconds;
        if (remaining > 0)
            return session;
        return std::nullopt;
    }
    if (!std::holds_alternative<KeepAwakeMode::Indefinite>(session.mode.value))
        return std::nullopt;

    // An open-ended hold stays within one login and one boot.
    if (!now.sameLogin(saved))
        return std::nullopt;
    // The saving run quit after saving: only a quick relaunch brings it back.
    if (quit && quit->pid == saved.pid && quit->at >= saved.at) {
        const double sinceQuit = double(quit->at.msecsTo(now.at)) / 1000.0;
        if (sinceQuit < relaunchWindow)
            return session;
        return std::nullopt;
    }
    // No recorded quit of the saving run: it crashed or was killed.
    return session;
}

QJsonObject SavedKeepAwake::toJson() const
{
    return {{QStringLiteral("session"), session.toJson()}, {QStringLiteral("saved"), saved.toJson()}};
}

std::optional<SavedKeepAwake> SavedKeepAwake::fromJson(const QJsonObject &object)
{
    const QJsonValue sessionValue = object.value(QLatin1StringView("session"));
    const QJsonValue savedValue = object.value(QLatin1StringView("saved"));
    if (!sessionValue.isObject() || !savedValue.isObject())
        return std::nullopt;
    const auto session = KeepAwakeSession::fromJson(sessionValue.toObject());
    const auto saved = ProcessStamp::fromJson(savedValue.toObject());
    if (!session || !saved)
        return std::nullopt;
    return SavedKeepAwake{*session, *saved};
}

} // namespace quendle
