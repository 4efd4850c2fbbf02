#pragma once

#include "WembrelCore/settings/SettingKey.h"
#include "WembrelCore/settings/UserDefaults.h"

#include <QHash>
#include <QJsonParseError>
#include <QObject>

#include <any>
#include <unordered_map>
#include <functional>
#include <memory>

namespace quendle {

class SettingObserver;
enum class EventLook;
enum class EventStyle;
struct EventSettings;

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

// How many settings of an import file would change.
struct ImportPreview {
    int changed = 0;
    int unchanged = 0;
    friend bool operator==(const ImportPreview &, const ImportPreview &) = default;
};

// Why a settings file was refused: `malformed` when it is JSON but no usable
// export, `notJson` with the JSON parser's own message otherwise.
struct SettingsError {
    enum class Kind { malformed, notJson };
    Kind kind = Kind::malformed;
    QString message;
};

// The answer of an import operation: a value, or the error that refused the file.
template <typename T>
struct SettingsOutcome {
    std::optional<T> value;
    SettingsError error;
    explicit operator bool() const { return value.has_value(); }
    static SettingsOutcome failure(SettingsError e) { return SettingsOutcome{std::nullopt, std::move(e)}; }
};

// Every user preference, one JSON-encoded byte string per key in the user
// defaults, read through typed keys with an in-memory cache. Main thread only.
class SettingsStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 epoch READ epoch NOTIFY epochChanged)
public:
    // One accepted entry of an import file: full storage key and stored bytes.
    struct ImportEntry {
        QString storageKey;
        QByteArray data;
    };

    // The name the transfer page offers for an export, and what it says when a file is refused.
    static inline const QString exportFileName = QStringLiteral("Quendle-settings.json");
    static inline const QString importRefusedMessage =
        QStringLiteral("That file isn't a valid Quendle settings export. Nothing was changed.");

    static constexpr qsizetype maxImportBytes = 2'097'151;
    static constexpr qsizetype maxImportKeyLength = 200;
    static constexpr qsizetype maxImportValueBytes = 65'535;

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
    static SettingKey<bool> moduleEnabledKey(const QString &moduleId);
    static SettingKey<bool> alertEnabledKey(const QString &alertKind);

    // How an event kind is presented: its style and, when the pet can take
    // events, its pet route, read and written as one menu choice.
    EventLook eventLook(const QString &kind, bool petCan);
    void setEventLook(const QString &kind, EventLook look, bool petCan);
    // The kind's style in force: its own choice, else the global "ears" style, else the catalogue's.
    EventStyle effectiveEventStyle(const QString &kind);
    // The effective settings of an event kind now: the catalogue's defaults
    // under the user's choices. `callerDuration` is what the module asked for.
    EventSettings eventSettings(const QString &kind, std::optional<double> callerDuration);

    qint64 revision() const { return m_revision; }
    qint64 epoch() const { return m_epoch; }

    // Calls `onChange` with the current revision now and with every later one,
    // for as long as `context` lives.
    QMetaObject::Connection subscribe(QObject *context, std::function<void(qint64)> onChange);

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

    // Export and import of the settings file.
    QByteArray exportJSON() const;
    SettingsOutcome<ImportPreview> previewImport(const QByteArray &file) const;
    SettingsOutcome<int> importJSON(const QByteArray &file);
    static SettingsOutcome<QList<ImportEntry>> parseImport(const QByteArray &file);
    // Puts the listed settings (full storage keys) back to their defaults.
    void reset(const QStringList &storageKeys);
    // Puts every setting the settings index lists back (working state stays).
    void resetAll();

signals:
    // Emitted with the new revision after every notified change.
    void changed(qint64 revision);
    void epochChanged(qint64 epoch);

private:
    friend class SettingObserver;

    // One storage key's change counter and cached value (empty when not cached).
    struct Entry {
        KeyVersion *box = nullptr;
        std::any cached;
    };

    std::optional<QByteArray> encode(const QJsonValue &value) const;
    // The stored form of a value; none when it cannot be encoded.
    template <SettingValue T>
    std::optional<QByteArray> encodeValue(const T &value) const;
    std::optional<QJsonValue> decode(const QByteArray &bytes) const;
    // The entry of a storage key, created with its counter; notes the read for a tracking observer.
    Entry &entry(const QString &storageKey);
    Entry &entry(const QString &storageKey, size_t hash);
    // The entry of a storage key without a counter or a noted read (for writes).
    Entry &slot(const QString &storageKey, size_t hash);
    // Stores the bytes when they differ from what is stored; true when written.
    bool writeBytes(const QString &storageKey, const QByteArray &bytes);
    void bumpVersion(const QString &storageKey);

    UserDefaults &m_defaults;
    qint64 m_revision = 0;
    qint64 m_epoch = 0;
    // Lookup by a storage key whose hash is already known (typed keys carry it).
    struct HashedKey {
        const QString &key;
        size_t hash;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(const QString &key) const noexcept { return qHash(key); }
        size_t operator()(const HashedKey &key) const noexcept { return key.hash; }
    };
    struct KeyEqual {
        using is_transparent = void;
        static bool same(const QString &a, const QString &b)
        {
            return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
        }
        bool operator()(const QString &a, const QString &b) const { return same(a, b); }
        bool operator()(const HashedKey &a, const QString &b) const { return same(a.key, b); }
        bool operator()(const QString &a, const HashedKey &b) const { return same(a, b.key); }
    };
    // Node-based: an Entry stays where it is while other keys are added.
    std::unordered_map<QString, Entry, KeyHash, KeyEqual> m_entries;
    SettingObserver *m_tracker = nullptr;
};

template <SettingValue T>
T SettingsStore::value(const SettingKey<T> &key)
{
    const QString &storageKey = key.storageKey();
    Entry &slot = entry(storageKey, key.storageHash());
    if (const T *hit = std::any_cast<T>(&slot.cached))
        return *hit;
    T result = key.defaultValue;
    if (const auto bytes = m_defaults.data(storageKey)) {
        if (const auto json = decode(*bytes)) {
            if (auto decoded = SettingCodec<T>::fromJson(*json))
                result = std::move(*decoded);
        }
    }
    slot.cached = result;
    return result;
}

template <SettingValue T>
std::optional<QByteArray> SettingsStore::encodeValue(const T &value) const
{
    const auto json = SettingCodec<T>::toJson(value);
    return json ? encode(*json) : std::nullopt;
}

template <SettingValue T>
void SettingsStore::setValue(const SettingKey<T> &key, const T &value)
{
    const auto bytes = encodeValue(value);
    if (!bytes)
        return;
    const QString &storageKey = key.storageKey();
    slot(storageKey, key.storageHash()).cached = value;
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
    const QString &storageKey = key.storageKey();
    entry(storageKey, key.storageHash());
    return m_defaults.data(storageKey).has_value();
}

template <SettingValue T>
void SettingsStore::record(const SettingKey<T> &key, const T &value)
{
    const auto bytes = encodeValue(value);
    if (!bytes)
        return;
    const QString &storageKey = key.storageKey();
    m_defaults.setData(storageKey, *bytes);
    slot(storageKey, key.storageHash()).cached = value;
}

} // namespace quendle
