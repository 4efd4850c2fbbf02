#include "WembrelCore/settings/SettingsStore.h"

#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/SettingObserver.h"
#include "WembrelCore/settings/SettingsJson.h"

namespace quendle {

namespace {
const QString kPrefix = QStringLiteral("wembrel.");
}

SettingsStore::SettingsStore(UserDefaults &defaults, QObject *parent) : QObject(parent), m_defaults(defaults) {}

SettingsStore::~SettingsStore() = default;

std::optional<QByteArray> SettingsStore::encode(const QJsonValue &value) const
{
    return SettingsJson::compact(value);
}

std::optional<QJsonValue> SettingsStore::decode(const QByteArray &bytes) const
{
    return SettingsJson::parse(bytes);
}

SettingsStore::Entry &SettingsStore::entry(const QString &storageKey)
{
    return entry(storageKey, qHash(storageKey));
}

SettingsStore::Entry &SettingsStore::slot(const QString &storageKey, size_t hash)
{
    auto it = m_entries.find(HashedKey{storageKey, hash});
    if (it == m_entries.end())
        it = m_entries.emplace(storageKey, Entry{}).first;
    return it->second;
}

SettingsStore::Entry &SettingsStore::entry(const QString &storageKey, size_t hash)
{
    Entry &slot = this->slot(storageKey, hash);
    if (!slot.box)
        slot.box = new KeyVersion(this);
    if (m_tracker)
        m_tracker->noteRead(slot.box);
    return slot;
}

KeyVersion *SettingsStore::box(const QString &storageKey)
{
    return entry(storageKey).box;
}

bool SettingsStore::writeBytes(const QString &storageKey, const QByteArray &bytes)
{
    const auto stored = m_defaults.data(storageKey);
    if (stored && *stored == bytes)
        return false;
    m_defaults.setData(storageKey, bytes);
    return true;
}

void SettingsStore::bumpVersion(const QString &storageKey)
{
    Entry &slot = m_entries[storageKey];
    if (!slot.box)
        slot.box = new KeyVersion(this);
    slot.box->bump();
    ++m_revision;
    emit changed(m_revision);
}

void SettingsStore::bumpAll()
{
    ++m_epoch;
    emit epochChanged(m_epoch);
    ++m_revision;
    emit changed(m_revision);
}

QMetaObject::Connection SettingsStore::subscribe(QObject *context, std::function<void(qint64)> onChange)
{
    onChange(m_revision);
    return connect(this, &SettingsStore::changed, context, [fn = std::move(onChange)](qint64 revision) { fn(revision); });
}

SettingKey<bool> SettingsStore::moduleEnabledKey(const QString &moduleId)
{
    const ModuleDescriptor *descriptor = ModuleCatalog::findDescriptor(moduleId);
    return SettingKey<bool>(QStringLiteral("module.") + moduleId + QStringLiteral(".enabled"),
                            descriptor ? descriptor->defaultEnabled : true);
}

SettingKey<bool> SettingsStore::alertEnabledKey(const QString &alertKind)
{
    const AlertKind *kind = ModuleCatalog::findAlertKind(alertKind);
    return SettingKey<bool>(QStringLiteral("alert.") + alertKind + QStringLiteral(".enabled"),
                            kind ? kind->defaultOn : true);
}

bool SettingsStore::moduleEnabled(const QString &moduleId)
{
    return value(moduleEnabledKey(moduleId));
}

void SettingsStore::setModuleEnabled(const QString &moduleId, bool enabled)
{
    setValue(moduleEnabledKey(moduleId), enabled);
}

bool SettingsStore::alertEnabled(const QString &alertKind)
{
    return value(alertEnabledKey(alertKind));
}

void SettingsStore::setAlert(const QString &alertKind, bool enabled)
{
    setValue(alertEnabledKey(alertKind), enabled);
}

void SettingsStore::resetStorageKey(const QString &storageKey)
{
    m_defaults.remove(storageKey);
    removeFromCache(storageKey);
    bumpVersion(storageKey);
}

void SettingsStore::removeFromCache(const QString &storageKey)
{
    const auto it = m_entries.find(storageKey);
    if (it != m_entries.end())
        it->second.cached.reset();
}

void SettingsStore::clearCache()
{
    for (auto &[key, slot] : m_entries)
        slot.cached.reset();
}

const QStringList &SettingsStore::retiredKeys()
{
    static const QStringList keys{
        "wembrel.messages.mirrorApps",
        "NSStatusItem Preferred Position wEmbrelMarker",
        "NSStatusItem Preferred Position wEmbrelIcon",
        "NSStatusItem Visible wEmbrelMarker",
        "NSStatusItem Visible wEmbrelIcon",
        "wembrel.general.hapticStrength",
        "wembrel.notch.sizePreset",
        "wembrel.notch.widthAdjust",
        "wembrel.notch.heightAdjust",
        "wembrel.notch.defaultGroup",
        "wembrel.notch.moduleOrder",
        "wembrel.notch.paletteOnly",
        "wembrel.appearance.style",
        "wembrel.appearance.alertsUseGlass",
        "wembrel.appearance.glassOverrides",
        "wembrel.appearance.accentAuto",
        "wembrel.appearance.accentHex",
        "wembrel.appearance.density",
        "wembrel.appearance.textScale",
        "wembrel.appearance.panelOpacity",
        "wembrel.appearance.cornerRadius",
    };
    return keys;
}

const QStringList &SettingsStore::retiredPrefixes()
{
    static const QStringList prefixes{"wembrel.alert.messages.mirror.", "wembrel.menuBar."};
    return prefixes;
}

int SettingsStore::removeRetired()
{
    QStringList retired;
    for (const auto &entry : m_defaults.dictionary()) {
        const QString &key = entry.first;
        const bool byPrefix = std::any_of(retiredPrefixes().begin(), retiredPrefixes().end(),
                                          [&](const QString &prefix) { return key.startsWith(prefix); });
        if (byPrefix || retiredKeys().contains(key))
            retired.append(key);
    }
    for (const QString &key : retired) {
        m_defaults.remove(key);
        removeFromCache(key);
    }
    if (!retired.isEmpty())
        bumpAll();
    return int(retired.size());
}

} // namespace quendle
