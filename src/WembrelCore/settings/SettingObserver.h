#pragma once

#include "WembrelCore/settings/SettingsStore.h"

#include <QPointer>
#include <QSet>

namespace quendle {

// Lets a view follow settings: `changed` fires after every change of a followed
// key and after every bulk change of the store (import, resets). Keys are
// followed explicitly or by reading them inside `track`. Main thread only.
class SettingObserver : public QObject {
    Q_OBJECT
public:
    explicit SettingObserver(SettingsStore &store, QObject *parent = nullptr);
    ~SettingObserver() override;

    template <SettingValue T>
    void follow(const SettingKey<T> &key)
    {
        followStorageKey(key.storageKey());
    }
    void followStorageKey(const QString &storageKey);

    // Runs `read` and follows every setting it reads through the store.
    template <typename Fn>
    decltype(auto) track(Fn &&read)
    {
        TrackingScope scope(*this);
        return std::forward<Fn>(read)();
    }

    // Stops following every key (bulk changes are still reported).
    void clear();
    int followedCount() const { return int(m_followed.size()); }

signals:
    void changed();

private:
    friend class SettingsStore;

    class TrackingScope {
    public:
        explicit TrackingScope(SettingObserver &observer);
        ~TrackingScope();
        TrackingScope(const TrackingScope &) = delete;
        TrackingScope &operator=(const TrackingScope &) = delete;

    private:
        SettingsStore &m_store;
        SettingObserver *m_previous;
    };

    void noteRead(KeyVersion *counter);

    SettingsStore &m_store;
    QPointer<SettingsStore> m_storeAlive;
    QSet<KeyVersion *> m_followed;
};

} // namespace quendle
