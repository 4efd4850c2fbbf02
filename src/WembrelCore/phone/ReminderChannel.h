#pragma once

#include <QDateTime>
#include <QString>

#include "WembrelCore/foundation/PlatformWords.h"
#include <optional>

namespace quendle {

class ReminderStore;
class UserDefaults;

// Phone copies as reminders in the app's own list of the user's reminder
// store. Touches only reminders that carry the app's marker address. Without
// a reminder store (Linux has none) the channel is never ready.
class ReminderChannel {
public:
    enum class Status { ready, noPermission, noICloud, testBuild };

    static inline const QString listKey = QStringLiteral("wembrel.internal.phoneRemindersList");
    static inline const QString unavailableText = QStringLiteral("iCloud Reminders isn't set up on this ") + PlatformWords::computer + QStringLiteral(".");

    // `store` may be null; `releaseBuild` decides whether reminders may be written at all.
    ReminderChannel(ReminderStore *store, UserDefaults &defaults, bool releaseBuild)
        : m_store(store), m_defaults(defaults), m_release(releaseBuild)
    {
    }

    Status status() const;
    // The text a send answers for a status other than ready.
    static QString text(Status status);

    // The list's id: the stored one while it exists, else a newly made one.
    std::optional<QString> ensureList();
    // No value when the reminder was written.
    std::optional<QString> send(const QString &title, const QString &body, const QDateTime &now, int keepHours);
    // Marks our open reminders created at or after `since` completed; answers how many.
    int completeSent(const QDateTime &since);
    // Removes our reminders older than the keep time; answers how many.
    int cleanUp(const QDateTime &now, int keepHours);

private:
    std::optional<QString> storedList() const;
    // Applies `act` to each of our reminders that `matches`; answers how many it changed.
    template <typename Matches, typename Act>
    int forEachOurs(Matches matches, Act act);

    ReminderStore *m_store;
    UserDefaults &m_defaults;
    bool m_release;
};

} // namespace quendle
