#pragma once

#include "WembrelCore/phone/ReminderStore.h"

#include <QHash>

namespace quendle {

// Reminder lists in memory.
class FakeReminderStore : public ReminderStore {
public:
    struct Stored {
        QString list;
        Item item;
        PhoneText::Reminder text;
    };
    QHash<QString, QString> lists; // id -> title
    QList<Stored> reminders;
    QDateTime clock = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    bool failAdds = false;
    int nextId = 1;

    QStringList listTitles() const override { return lists.values(); }
    std::optional<QString> createList(const QString &title) override
    {
        const QString id = QStringLiteral("list-%1").arg(nextId++);
        lists.insert(id, title);
        return id;
    }
    bool hasList(const QString &listId) const override { return lists.contains(listId); }
    bool add(const QString &listId, const PhoneText::Reminder &reminder, const QUrl &url) override
    {
        if (failAdds)
            return false;
        reminders.append({listId, {QStringLiteral("r-%1").arg(nextId++), url, clock, false}, reminder});
        return true;
    }
    QList<Item> items(const QString &listId) const override
    {
        QList<Item> out;
        for (const Stored &s : reminders) {
            if (s.list == listId)
                out.append(s.item);
        }
        return out;
    }
    bool complete(const QString &itemId) override
    {
        for (Stored &s : reminders) {
            if (s.item.id == itemId) {
                s.item.completed = true;
                return true;
            }
        }
        return false;
    }
    bool remove(const QString &itemId) override
    {
        return reminders.removeIf([&](const Stored &s) { return s.item.id == itemId; }) > 0;
    }
};

} // namespace quendle
