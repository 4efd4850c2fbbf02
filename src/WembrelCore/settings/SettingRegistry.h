#pragma once

#include "WembrelCore/settings/SettingEntry.h"
#include "WembrelCore/settings/SettingKey.h"
#include "WembrelCore/settings/SettingValidator.h"
#include "WembrelCore/settings/SettingsJson.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quendle {

// One stored setting as its area declares it.
struct SettingDeclaration {
    // The name after "wembrel.".
    QString name;
    // The stored form of the default; none while the feature that reads the
    // key has not declared its typed key yet.
    std::optional<QByteArray> defaultData;
    // Empty for the app's own bookkeeping, which an import never carries.
    SettingValidator validator;
};

// Keys named by a pattern: per module, alert kind, ear route and the like.
// Asked with the dot-separated pieces of a name after "wembrel." (at least
// three, no empty piece, the first one the family's `head`): none when the
// name is not one of the family's, else whether the bytes may be imported.
struct SettingFamily {
    QString head;
    std::function<std::optional<bool>(const QStringList &pieces, const QByteArray &data)> validate;
};

class SettingRegistry;
// Fills the app's registry, area by area; lives outside settings so that
// settings never sees a feature.
void registerAllSettingKeys(SettingRegistry &registry);

// Every setting key the areas declare, with its import check, the key
// families, and the rows the areas add to the settings index. The shared
// registry is filled once on first use and read-only after; any thread.
class SettingRegistry {
public:
    static const SettingRegistry &shared();

    template <SettingValue T>
    void add(const SettingKey<T> &key, SettingValidator validator = {})
    {
        const auto json = SettingCodec<T>::toJson(key.defaultValue);
        addDeclaration({key.name, json ? SettingsJson::compact(*json) : std::nullopt, std::move(validator)});
    }
    // A key whose typed declaration comes with the feature that reads it.
    void addName(const QString &name, SettingValidator validator);
    void addFamily(SettingFamily family);
    // Rows after the index's own table, in registration order.
    void addRows(const QList<SettingEntry> &rows);

    // In registration order; a second declaration of a name is kept out of it.
    const QList<SettingDeclaration> &declarations() const { return m_declarations; }
    const SettingDeclaration *declaration(const QString &name) const;
    // Names declared more than once (each a fault: they would share one stored entry).
    const QStringList &duplicates() const { return m_duplicates; }
    // None when the full storage key is neither declared nor in a family.
    std::optional<bool> validate(const QString &storageKey, const QByteArray &data) const;
    // Declared keys that an import may carry, by full storage key.
    QHash<QString, SettingValidator> importable() const;
    const QList<SettingEntry> &rows() const { return m_rows; }

private:
    void addDeclaration(SettingDeclaration declaration);

    QList<SettingDeclaration> m_declarations;
    QHash<QString, qsizetype> m_byName;
    QStringList m_duplicates;
    QHash<QString, QList<SettingFamily>> m_families;
    QList<SettingEntry> m_rows;
};

} // namespace quendle
