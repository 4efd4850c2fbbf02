#pragma once

#include "settings/SettingKey.h"
#include "settings/UserDefaults.h"

#include <QHash>
#include <QObject>

#include <any>
#include <memory>

namespace quendle {

// Per-key change counter: lets a reader of one setting follow that setting only.
class KeyVersion : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 version READ version NOTIFY versionChanged)
public:
    explicit KeyVersion(QObject *parent = nullptr) : QObject(parent) {}
    qint64 version() const { return m_version; }
    void bump()
    {
        ++m_version;
        emit versionChanged(m_version);
    }
signals:
    void versionChanged(qint64 version);

private:
    qint64 m_version = 0;
};

// Every user preference, one JSON-encoded byte string per key in the user
// defaults, read through typed keys with an in-memory cache. Main thread only.
class SettingsStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 epoch READ epoch NOTIFY epochChanged)
public:
    explicit SettingsStore(UserDefaults &defaults, QObject *parent = nullptr);
    ~SettingsStore() override;

    UserDefaults &defaults() const { return m_defaults; }

    template <SettingValue T>
    T value(const SettingKey<T> &key);
    template <SettingValue T>
    void setValue(const SettingKey<T> &key, const T &value);
    // Read, let the caller change the value in place, write back under the write's rules.
    template <SettingValue T, typename Fn>
    void modify(const SettingKey<T> &key, Fn &&mutate);
    template <SettingValue T>
    bool hasValue(const SettingKey<T> &key);
    // Stores a bookkeeping value without notifying anybody.
    template <SettingValue T>
    void record(const SettingKey<T> &key, const T &value);
    template <SettingValue T>
    void reset(const SettingKey<T> &key) { resetStorageKey(key.storageKey()); }

    bool moduleEnabled(const QString &moduleId);
    void setModuleEnabled(const QString &moduleId, bool enabled);
    bool alertEnabled(const QString &alertKind);
    void setAlert(const QString &alertKind, bool enabled);

    qint64 revision() const { return m_revision; }
    qint64 epoch() const { return m_epoch; }

    // The change counter of one storage key, created on first use, never removed.
    KeyVersion *box(const QString &storageKey);

    int removeRetired();
    static const QStringList &retiredKeys();
    static const QStringList &retiredPrefixes();

    // Untyped access by storage key, for bulk operations (export, import, resets).
    void resetStorageKey(const QString &storageKey);
    void removeFromCache(const QString &storageKey);
    void clearCache();
    void bumpAll();

signals:
    // Emitted with the new revision after every notified change.
    void changed(qint64 revision);
    void epochChanged(qint64 epoch);

private:
    std::optional<QByteArray> encode(const QJsonValue &value) const;
    std::optional<QJsonValue> decode(const QByteArray &bytes) const;
    // Stores the bytes when they differ from what is stored; true when written.
    bool writeBytes(const QString &storageKey, const QByteArray &bytes);
    void bumpVersion(const QString &storageKey);

    UserDefaults &m_defaults;
    qint64 m_revision = 0;
    qint64 m_epoch = 0;
    QHash<QString, std::any> m_cache;
    QHash<QString, KeyVersion *> m_boxes;
};

template <SettingValue T>
T SettingsStore::value(const SettingKey<T> &key)
{
    const QString storageKey = key.storageKey();
    box(storageKey);
    const auto cached = m_cache.constFind(storageKey);
    if (cached != m_cache.constEnd()) {
        if (const T *hit = std::any_cast<T>(&cached.value()))
            return *hit;
    }
    T result = key.defaultValue;
    if (const auto bytes = m_defaults.data(storageKey)) {
        if (const auto json = decode(*bytes)) {
            if (auto decoded = SettingCodec<T>::fromJson(*json))
                result = std::move(*decoded);
        }
    }
    m_cache.insert(storageKey, std::any(result));
    return result;
}

template <SettingValue T>
void SettingsStore::setValue(const SettingKey<T> &key, const T &value)
{
    const auto json = SettingCodec<T>::toJson(value);
    if (!json)
        return;
    const auto bytes = encode(*json);
    if (!bytes)
        return;
    const QString storageKey = key.storageKey();
    m_cache.insert(storageKey, std::any(value));
    if (writeBytes(storageKey, *bytes))
        bumpVersion(storageKey);
}

template <SettingValue T, typename Fn>
void SettingsStore::modify(const SettingKey<T> &key, Fn &&mutate)
{
    T current = value(key);
    mutate(current);
    setValue(key, current);
}

template <SettingValue T>
bool SettingsStore::hasValue(const SettingKey<T> &key)
{
    const QString storageKey = key.storageKey();
    box(storageKey);
    return m_defaults.data(storageKey).has_value();
}

template <SettingValue T>
void SettingsStore::record(const SettingKey<T> &key, const T &value)
{
    const auto json = SettingCodec<T>::toJson(value);
    if (!json)
        return;
    const auto bytes = encode(*json);
    if (!bytes)
        return;
    const QString storageKey = key.storageKey();
    m_defaults.setData(storageKey, *bytes);
    m_cache.insert(storageKey, std::any(value));
}

} // namespace quendle
