#pragma once

#include "WembrelCore/ears/Activity.h"

#include <QHash>
#include <QList>
#include <QVarLengthArray>

#include <optional>

namespace quendle {

// Whether the now-playing activity stays in front of the ears.
struct MusicFront {
    bool on = false;
    int glanceMinutes = 0; // 0 or less: no glances

    static inline const QString musicID = QStringLiteral("media.nowplaying");
    static constexpr double newEvent = 5;
    static constexpr double glance = 4;
    static QList<int> options() { return {0, 3, 5, 10}; }
    static MusicFront off() { return {}; }

    friend bool operator==(const MusicFront &, const MusicFront &) = default;
};

// What the two ears show at one moment.
struct EarLineup {
    std::optional<Activity> main;
    std::optional<Activity> second;

    // The activity of the ear under the pointer: the second right of the centre, else the main.
    std::optional<Activity> activity(double pointerX, double centerX) const;

    friend bool operator==(const EarLineup &, const EarLineup &) = default;
};

// Holds the activities modules post and decides which the ears show at an
// instant. Never reads the clock: every time-dependent call takes `now`.
class ActivityArbiter {
public:
    static constexpr int maxActivities = 64;
    static constexpr double rotationInterval = 8;
    static constexpr double protectionWindow = 5;
    static constexpr double maxWait = 5;

    const QHash<QString, Activity> &activities() const { return m_activities; }
    bool isEmpty() const { return m_activities.isEmpty(); }

    void post(const Activity &activity, const std::optional<QDateTime> &now = std::nullopt);
    void remove(const QString &id) { m_activities.remove(id); }
    void removeAll(const QString &moduleID);
    // Drops the activities expired at `now`; true when any went.
    bool prune(const QDateTime &now);

    std::optional<Activity> current(const QDateTime &now, double rotation) const;
    std::optional<QDateTime> nextChange(const QDateTime &now) const;
    bool needsRotation() const { return rotationCandidates().size() > 1; }
    static double untilNextRotation(const QDateTime &now);

    EarLineup lineup(const QDateTime &now, const MusicFront &front, bool dual, double rotation) const;
    std::optional<QDateTime> nextLineupChange(const QDateTime &now, const MusicFront &front, bool dual) const;

    // Persistent, priority 6 or more and not yielding, in rank order.
    QList<Activity> rotationCandidates() const;
    static std::optional<QDateTime> protectedUntil(const Activity &activity);

private:
    using Candidates = QVarLengthArray<const Activity *, 64>;
    Candidates candidates() const;
    bool yielding(const Activity &activity) const;
    std::optional<QDateTime> latestProtection(const QString &exceptID, const QDateTime &now) const;
    static void holdBack(Activity &activity, const QDateTime &until, const QDateTime &now);
    void evictOne();

    QHash<QString, Activity> m_activities;
};

// Seconds since 1 January 2001 UTC, the reference the rotation slots align to.
double referenceSeconds(const QDateTime &instant);

namespace EarTransition {
// Whether one ear's change from `from` to `to` is animated: another activity
// or another content shape animates, new values of the same shape do not.
bool animates(const std::optional<Activity> &from, const std::optional<Activity> &to);
} // namespace EarTransition

} // namespace quendle
