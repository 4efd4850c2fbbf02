#include "WembrelCore/hotkeys/QuitAppLists.h"

#include "WembrelCore/foundation/GraphemeText.h"
#include "WembrelCore/settings/SettingCodec.h"

namespace quendle {

namespace {
bool validList(const QStringList &list)
{
    if (list.size() > 100)
        return false;
    for (const QString &entry : list) {
        if (entry.isEmpty() || GraphemeText::count(entry) >= 200)
            return false;
    }
    return true;
}
} // namespace

bool QuitAppLists::isValid() const
{
    return validList(leftOut) && validList(only);
}

QJsonObject QuitAppLists::toJson() const
{
    return {{QStringLiteral("leftOut"), QJsonArray::fromStringList(leftOut)},
            {QStringLiteral("only"), QJsonArray::fromStringList(only)}};
}

std::optional<QuitAppLists> QuitAppLists::fromJson(const QJsonObject &object)
{
    const auto leftOut = SettingCodec<QStringList>::fromJson(object.value(QLatin1StringView("leftOut")));
    const auto only = SettingCodec<QStringList>::fromJson(object.value(QLatin1StringView("only")));
    if (!leftOut || !only)
        return std::nullopt;
    return QuitAppLists{*leftOut, *only};
}

} // namespace quendle
