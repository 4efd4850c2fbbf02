#pragma once

#include "settings/SettingCodec.h"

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
    }

    QString storageKey() const { return QStringLiteral("wembrel.") + name; }
};

} // namespace quendle
