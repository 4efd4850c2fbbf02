#pragma once

#include "WembrelCore/phone/PhoneText.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace quendle {

// The user's reminder lists as the phone delivery uses them. Linux has no
// Reminders store: no implementation exists there, and the Reminders channel
// reports itself unavailable.
class ReminderStore {
public:
    struct Item {
        QString id;
        std::optional<QUrl> url;
        std::optional<QDateTime> created;
        bool completed = false;
        friend bool operator==(const Item &, const Item &) = default;
    };

    virtual ~ReminderStore() = default;

    virtual QStringList listTitles() const = 0;
    // The new list's identifier, or none when it could not be created.
    virtual std::optional<QString> createList(const QString &title) = 0;
    virtual bool hasList(const QString &listId) const = 0;
    virtual bool add(const QString &listId, const PhoneText::Reminder &reminder, const QUrl &url) = 0;
    virtual QList<Item> items(const QString &listId) const = 0;
    virtual bool complete(const QString &itemId) = 0;
    virtual bool remove(const QString &itemId) = 0;
};

} // namespace quendle
