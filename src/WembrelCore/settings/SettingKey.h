#pragma once

#include "WembrelCore/settings/SettingCodec.h"

#include <QHashFunctions>
#include <QString>

namespace quendle {

// A typed setting: its dotted name and the value a read answers when nothing
// usable is stored. Two keys with the same name share one stored entry.
template <SettingValue T>
struct SettingKey {
    using Value = T;

    QString name;
    T defaultValue;

    SettingKey(QString settingName, T defaultVal)
        : name(std::move(settingName)), defaultValue(std::move(defaultVal))
    {
        refresh();
    }

    const QString &storageKey() const
    {
        refresh();
        return m_storageKey;
    }
    // qHash of the storage key (seed 0), so that a cached read hashes nothing.
    size_t storageHash() const
    {
        refresh();
        return m_storageHash;
    }

private:
    // The storage key is built once, as views read settings on every redraw;
    // it is rebuilt when `name` was given another text.
    void refresh() const
    {
        // m_builtName shares the text it was built from, so that text cannot change
        // in place: the same data pointer means the same name.
        if (name.constData() == m_builtName.constData() && name.size() == m_builtName.size() && !m_storageKey.isNull())
            return;
        m_builtName = name;
        m_storageKey = QStringLiteral("wembrel.") + name;
        m_storageHash = qHash(m_storageKey);
    }

    mutable QString m_builtName;
    mutable QString m_storageKey;
    mutable size_t m_storageHash = 0;
};

} // namespace quendle
