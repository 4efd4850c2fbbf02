#include "WembrelCore/keepawake/KeepAwakeRules.h"

#include "WembrelCore/settings/SettingCodec.h"

#include <QSet>

namespace quendle {

namespace {
bool validBundleID(const QString &id)
{
    if (id.size() < 3 || id.size() > 255 || !id.contains(u'.') || id.startsWith(u'.') || id.endsWith(u'.'))
        return false;
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' ||
                        u == '.' || u == '_';
        if (!ok)
            return false;
    }
    return true;
}
} // namespace

bool KeepAwakeRules::isValid() const
{
    if (appBundleIDs.size() > 30)
        return false;
    QSet<QString> seen;
    for (const QString &id : appBundleIDs) {
        if (!validBundleID(id) || seen.contains(id))
            return false;
        seen.insert(id);
    }
    return true;
}

QJsonObject KeepAwakeRules::toJson() const
{
    return {{QStringLiteral("agents"), agents},
            {QStringLiteral("apps"), apps},
            {QStringLiteral("appBundleIDs"), QJsonArray::fromStringList(appBundleIDs)},
            {QStringLiteral("power"), power},
            {QStringLiteral("display"), display}};
}

std::optional<KeepAwakeRules> KeepAwakeRules::fromJson(const QJsonObject &object)
{
    const auto agents = SettingCodec<bool>::fromJson(object.value(QLatin1StringView("agents")));
    const auto apps = SettingCodec<bool>::fromJson(object.value(QLatin1StringView("apps")));
    const auto ids = SettingCodec<QStringList>::fromJson(object.value(QLatin1StringView("appBundleIDs")));
    const auto power = SettingCodec<bool>::fromJson(object.value(QLatin1StringView("power")));
    const auto display = SettingCodec<bool>::fromJson(object.value(QLatin1StringView("display")));
    if (!agents || !apps || !ids || !power || !display)
        return std::nullopt;
    return KeepAwakeRules{*agents, *apps, *ids, *power, *display};
}

} // namespace quendle
