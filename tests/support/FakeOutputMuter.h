#pragma once

#include "WembrelCore/keepawake/OutputMuter.h"

#include <QHash>
#include <QList>

#include <mutex>

namespace quendle {

// Output devices in a table; `failMute` makes muting fail. Safe across threads.
class FakeOutputMuter : public OutputMuter {
public:
    std::mutex lock;
    std::optional<QString> defaultDevice;
    QHash<QString, bool> muted;
    QHash<QString, float> volume;
    bool failMute = false;
    QStringList calls;

    std::optional<QString> defaultOutput() override
    {
        std::lock_guard g(lock);
        return defaultDevice;
    }
    std::optional<bool> isMuted(const QString &uid) override
    {
        std::lock_guard g(lock);
        if (!muted.contains(uid))
            return std::nullopt;
        return muted.value(uid);
    }
    bool setMuted(const QString &uid, bool on) override
    {
        std::lock_guard g(lock);
        calls.append((on ? QStringLiteral("mute ") : QStringLiteral("unmute ")) + uid);
        if (failMute || !muted.contains(uid))
            return false;
        muted[uid] = on;
        return true;
    }
    bool setVolume(const QString &uid, float v) override
    {
        std::lock_guard g(lock);
        volume[uid] = v;
        return true;
    }
};

} // namespace quendle
