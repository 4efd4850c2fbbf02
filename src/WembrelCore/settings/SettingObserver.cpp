#include "WembrelCore/settings/SettingObserver.h"

namespace quendle {

SettingObserver::SettingObserver(SettingsStore &store, QObject *parent) : QObject(parent), m_store(store), m_storeAlive(&store)
{
    connect(&m_store, &SettingsStore::epochChanged, this, &SettingObserver::changed);
}

SettingObserver::~SettingObserver()
{
    if (m_storeAlive && m_store.m_tracker == this)
        m_store.m_tracker = nullptr;
}

void SettingObserver::followStorageKey(const QString &storageKey)
{
    noteRead(m_store.box(storageKey));
}

void SettingObserver::noteRead(KeyVersion *counter)
{
    if (!counter || m_followed.contains(counter))
        return;
    m_followed.insert(counter);
    connect(counter, &KeyVersion::versionChanged, this, &SettingObserver::changed);
}

void SettingObserver::clear()
{
    // The counters belong to the store: once it is gone, so are they and their connections.
    for (KeyVersion *counter : m_storeAlive ? std::as_const(m_followed) : QSet<KeyVersion *>())
        disconnect(counter, &KeyVersion::versionChanged, this, &SettingObserver::changed);
    m_followed.clear();
}

SettingObserver::TrackingScope::TrackingScope(SettingObserver &observer)
    : m_store(observer.m_store), m_previous(observer.m_store.m_tracker)
{
    m_store.m_tracker = &observer;
}

SettingObserver::TrackingScope::~TrackingScope()
{
    m_store.m_tracker = m_previous;
}

} // namespace quendle
