#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace quendle {

// The Reminders channel's texts and rules: list title, marker, reminder shape
// and which of our reminders get completed or removed.
namespace PhoneText {

inline const QString defaultListTitle = QStringLiteral("Quendle");
inline constexpr int maxTitle = 120;
inline constexpr int maxNotes = 300;
inline constexpr double keepFor = 3600;
// Every reminder the app creates carries this URL.
const QUrl &marker();

struct Reminder {
    QString title;
    QString notes;
    friend bool operator==(const Reminder &, const Reminder &) = default;
};

// Only the release build writes into the user's Reminders.
bool mayUseReminders(const std::optional<QString> &bundleID);
QString listTitle(const QStringList &existing);
Reminder reminder(const QString &title, const QString &body);
bool isOurs(const std::optional<QUrl> &url);
bool shouldComplete(const std::optional<QUrl> &url, const std::optional<QDateTime> &created, bool completed,
                    const QDateTime &since);
bool expired(const std::optional<QDateTime> &created, const QDateTime &now, std::optional<int> keepHours);

} // namespace PhoneText
} // namespace quendle
