#pragma once

#include "WembrelCore/ears/EarContent.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace quendle {

// One request of a module to the ears: what to show, since and until when.
struct Activity {
    QString id;
    QString moduleID;
    QString kind; // dotted, e.g. "ai.stuck"
    int priority = 0;
    EarContent left;
    EarContent right;
    std::optional<QString> tintHex;
    QDateTime createdAt;
    std::optional<QDateTime> expiresAt; // absent: stays until removed
    std::optional<QString> detail;
    std::optional<QString> yieldsTo;
    std::optional<QDateTime> userAction; // the user's action this answers
    // Bookkeeping of the arbiter, set only on the copies it keeps.
    std::optional<QDateTime> showsAfter;
    std::optional<QDateTime> waitingSince;
    std::optional<QDateTime> since;

    bool isTransient() const { return expiresAt.has_value(); }
    // The detail trimmed of white space and line breaks; none when that leaves nothing.
    std::optional<QString> hoverDetail() const
    {
        const QString trimmed = detail.value_or(QString()).trimmed();
        return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
    }

    // One content standing for both strips, when the activity gets only one.
    EarContent compact() const;

    // Both sides fitted to their strips; `lyricBars` says whether the right
    // side's lyric draws its own bars (false when they moved to the left).
    struct Single {
        EarContent left;
        EarContent right;
        bool lyricBars = true;
    };
    Single single(double leftWidth, double rightWidth) const;

    // A confirmation of the user's action at `now`: protected, and gone after
    // the two or three seconds its words need.
    static Activity confirmation(const QString &id, const QString &moduleID, const QString &kind, int priority,
                                 const EarContent &left, const EarContent &right,
                                 const std::optional<QString> &tintHex, const QDateTime &now);

    friend bool operator==(const Activity &, const Activity &) = default;
};

// Fixed ear priorities; a higher value is more important.
namespace ActivityPriority {
inline constexpr int hud = 95;
inline constexpr int message = 90;
inline constexpr int meeting = 80;
inline constexpr int timerDone = 75;
inline constexpr int agentDone = 70;
inline constexpr int portChange = 65;
inline constexpr int charging = 60;
inline constexpr int smartClipboard = 50;
inline constexpr int timerRunning = 40;
inline constexpr int agentWorking = 35;
inline constexpr int keepAwake = 25;
inline constexpr int devServers = 20;
inline constexpr int micsMuted = 15;
inline constexpr int media = 10;
inline constexpr int quiet = 5;
} // namespace ActivityPriority

} // namespace quendle
