#include "WembrelCore/phone/ReminderChannel.h"

#include "WembrelCore/phone/PhoneText.h"
#include "WembrelCore/phone/ReminderStore.h"
#include "WembrelCore/settings/UserDefaults.h"

#include <QVariant>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

ReminderChannel::Status ReminderChannel::status() const
{
    if (!m_release)
        return Status::testBuild;
    if (!m_store)
        return Status::noICloud;
    return Status::ready;
}

QString ReminderChannel::text(Status status)
{
    switch (status) {
    case Status::ready:
        return {};
    case Status::testBuild:
        return u"Test builds don't send to Reminders."_s;
    case Status::noPermission:
        return u"Reminders access is off for Quendle."_s;
    case Status::noICloud:
        return unavailableText;
    }
    return {};
}

std::optional<QString> ReminderChannel::storedList() const
{
    const QString id = m_defaults.value(listKey).toString();
    if (id.isEmpty() || !m_store || !m_store->hasList(id))
        return std::nullopt;
    return id;
}

std::optional<QString> ReminderChannel::ensureList()
{
    if (auto id = storedList())
        return id;
    if (!m_store)
        return std::nullopt;
    // A list that was deleted is abandoned, not repaired: its id is overwritten.
    const auto created = m_store->createList(PhoneText::listTitle(m_store->listTitles()));
    if (created)
        m_defaults.setValue(listKey, *created);
    return created;
}

std::optional<QString> ReminderChannel::send(const QString &title, const QString &body, const QDateTime &now,
                                             int keepHours)
{
    const Status s = status();
    if (s != Status::ready)
        return text(s);
    const auto list = ensureList();
    if (!list)
        return unavailableText;
    if (!m_store->add(*list, PhoneText::reminder(title, body), PhoneText::marker()))
        return u"Couldn't create the reminder (0)."_s;
    cleanUp(now, keepHours);
    return std::nullopt;
}

template <typename Matches, typename Act>
int ReminderChannel::forEachOurs(Matches matches, Act act)
{
    if (status() != Status::ready)
        return 0;
    const auto list = storedList();
    if (!list)
        return 0;
    int n = 0;
    for (const ReminderStore::Item &item : m_store->items(*list)) {
        if (matches(item) && act(item))
            ++n;
    }
    return n;
}

int ReminderChannel::completeSent(const QDateTime &since)
{
    return forEachOurs(
        [&](const ReminderStore::Item &item) {
            return PhoneText::shouldComplete(item.url, item.created, item.completed, since);
        },
        [&](const ReminderStore::Item &item) { return m_store->complete(item.id); });
}

int ReminderChannel::cleanUp(const QDateTime &now, int keepHours)
{
    return forEachOurs(
        [&](const ReminderStore::Item &item) {
            return PhoneText::isOurs(item.url) && PhoneText::expired(item.created, now, keepHours);
        },
        [&](const ReminderStore::Item &item) { return m_store->remove(item.id); });
}

} // namespace quendle
